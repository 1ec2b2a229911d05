/*
 * Holds one named panel of language items. The panel owns the items and keys each by its id in
 * upper case, so adds and lookups ignore case.
 */
#include "langcontainer.h"

#include "mscasciitable.h"

namespace {

std::string Upper(std::string text)
{
    UpperCaseString(text);
    return text;
}

} // namespace

LangContainer::LangItem::LangItem(const std::string& id, const std::string& text, const std::string& description,
                                  uint16_t elementCount, const std::string* elements)
    : id_(Upper(id)), text_(text), description_(description), elementCount_(elementCount)
{
    try {
        // Elements are copied only when both a count and a pointer are given.
        if (elementCount > 0 && elements)
            elements_.assign(elements, elements + elementCount);
    } catch (const std::bad_alloc&) {
        throw EX_NoItemCreated();
    }
}

LangContainer::~LangContainer() noexcept(false)
{
    Clear();
}

void LangContainer::SetName(const std::string& name)
{
    // Names are stored upper-cased.
    name_ = Upper(name);
}

void LangContainer::AddItem(LangItem* item)
{
    if (!item)
        return;
    // Owned from here on: a duplicate id throws, and the item is deleted with it.
    std::unique_ptr<LangItem> owned(item);
    std::string key = Upper(item->GetId());
    if (items_.count(key))
        throw EX_SameID();
    items_.emplace(std::move(key), std::move(owned));
}

const LangContainer::LangItem* LangContainer::FindItem(const std::string& id) const
{
    auto it = items_.find(Upper(id));
    return it == items_.end() ? nullptr : it->second.get();
}

void LangContainer::Clear()
{
    items_.clear();
}
