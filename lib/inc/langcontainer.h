/*
 * Holds one panel of language texts: each item keeps its id, text, description and a list of
 * element texts, and the panel owns its items in a map keyed by id. AddItem hands an item's
 * ownership to the map, FindItem and GetItems read it, and the map's unique_ptr deletes each item
 * when its entry is removed or the panel is destroyed.
 */
#pragma once

#include "mscbase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One panel of a language file: a name, a headline and its items by upper-case id.
class LangContainer : public MscBase {
public:
    class EX_SameID : public EX_Base {
    public:
        EX_SameID() : EX_Base("LangContainer::EX_SameID") { GetStream() << "same item-ID"; }
    };

    class LangItem : public MscBase {
    public:
        class EX_NoItemCreated : public EX_Base {
        public:
            EX_NoItemCreated() : EX_Base("LangContainer::LangItem::EX_NoItemCreated")
            {
                GetStream() << "no language-item was created";
            }
        };

        LangItem(const std::string& id, const std::string& text, const std::string& description, uint16_t elementCount,
                 const std::string* elements);
        ~LangItem() noexcept(false) override = default;

        const std::string& GetId() const { return id_; }
        const std::string& GetText() const { return text_; }
        const std::string& GetDescription() const { return description_; }
        uint16_t GetElementCount() const { return elementCount_; }
        const std::vector<std::string>& GetElements() const { return elements_; }

    private:
        std::string id_;
        std::string text_;
        std::string description_;
        // Kept beside elements_; being 16-bit it cannot exceed 65535.
        uint16_t elementCount_;
        std::vector<std::string> elements_;
    };

    LangContainer() = default;
    ~LangContainer() noexcept(false) override;

    void SetName(const std::string& name);
    const std::string& GetName() const { return name_; }
    void SetHeadline(const std::string& headline) { headline_ = headline; }
    const std::string& GetHeadline() const { return headline_; }

    // Takes ownership; a null pointer does nothing, an id already present throws EX_SameID.
    void AddItem(LangItem* item);
    const LangItem* FindItem(const std::string& id) const;
    const std::map<std::string, std::unique_ptr<LangItem>>& GetItems() const { return items_; }
    void Clear();

private:
    // std::map keeps the entries sorted by id, so GetItems iterates the items in that order.
    std::map<std::string, std::unique_ptr<LangItem>> items_;
    std::string name_;
    std::string headline_;
};
