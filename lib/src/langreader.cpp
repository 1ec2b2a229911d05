/*
 * Loads a language file, read through MscSaveIStream, into panels of items, and serves texts from
 * the reader registered as the single LangReader instance. The grammar is a '{', a quoted panel
 * name and a quoted headline, then items of quoted id, text and description, an element count and
 * that many quoted elements, closed by '}'. Parse holds lock_ while it replaces the panels and
 * empties them on any failure. GetText, GetDescription and GetHeadline return the key they were
 * given when there is no reader or no entry.
 */
#include "langreader.h"

#include "mscasciitable.h"
#include "mscsaveifstream.h"

#include <fstream>
#include <vector>

namespace {

// The language file grammar over the payload stream. Every failure names the step it was in.
class LangParser {
public:
    using Panels = std::map<std::string, std::unique_ptr<LangContainer>>;

    LangParser(std::istream& in, Panels& panels) : in_(in), panels_(panels) {}

    // Characters outside panels are skipped; only a '{' starts one.
    void Run()
    {
        char c;
        while (true) {
            if (!(in_ >> c)) {
                // A clean end of input finishes parsing; any other stream failure is an error.
                if (in_.eof() && !in_.bad())
                    return;
                Fail("search for panel-start-character");
            }
            if (c == '{')
                ReadPanel();
        }
    }

private:
    [[noreturn]] static void Fail(const std::string& step) { throw LangReader::EX_BadInputFormat(step); }

    // Skips blanks and expects a quote.
    bool NextIsQuote()
    {
        char c;
        return (in_ >> c) && c == '"';
    }

    // The characters after an opening quote up to the closing one; a "}" or the end is a failure.
    // Names and ids take them as they are; other strings take backslash escapes: n and t, any
    // other character literally, and backslash-quote ends the string with the backslash dropped.
    bool ReadQuoted(std::string& out, bool escapes)
    {
        out.clear();
        char c;
        while (in_.get(c)) {
            if (c == '"')
                return true;
            // A '}' fails even inside a string, so no text can hold one.
            if (c == '}')
                return false;
            // Example with escapes: a\nb\" reads as a, newline, b and ends the string; a backslash
            // before '}' still fails.
            if (escapes && c == '\\') {
                if (!in_.get(c) || c == '}')
                    return false;
                if (c == '"')
                    return true;
                c = c == 'n' ? '\n' : c == 't' ? '\t' : c;
            }
            out += c;
        }
        return false;
    }
    bool ReadPlain(std::string& out) { return ReadQuoted(out, false); }
    bool ReadEscaped(std::string& out) { return ReadQuoted(out, true); }

    bool ReadCount(uint16_t& count)
    {
        in_ >> std::ws;
        uint32_t value = 0;
        int digits = 0;
        // Digits only, stopping at the first other character: 12x gives 12, and 70000 fails as
        // soon as it passes 65535.
        while (in_.peek() >= '0' && in_.peek() <= '9') {
            value = value * 10 + static_cast<uint32_t>(in_.get() - '0');
            if (value > 0xFFFF)
                return false;
            ++digits;
        }
        count = static_cast<uint16_t>(value);
        // At least one digit is required.
        return digits > 0;
    }

    void ReadPanel()
    {
        char c;
        do {
            // Raw reads up to the quote, so anything before the name is skipped.
            if (!in_.get(c))
                Fail("search for text-start-character of the panel-name");
        } while (c != '"');
        std::string name;
        if (!ReadPlain(name))
            Fail("read panel-name: " + name);
        TrimString(name);
        UpperCaseString(name);
        if (panels_.count(name))
            Fail("panel-name " + name + " is already defined.");
        auto panel = std::make_unique<LangContainer>();
        panel->SetName(name);
        LangContainer* current = panel.get();
        // The panel is in the map before its content is read, so a later failure leaves it there
        // for Parse to clear.
        panels_.emplace(name, std::move(panel));

        std::string headline;
        if (!NextIsQuote())
            Fail("search for text-start-character for the headline of the panel " + name);
        if (!ReadEscaped(headline))
            Fail("read headline from panel " + name);
        TrimString(headline);
        current->SetHeadline(headline);

        while (true) {
            // Between items, anything but a quote or '}' is skipped.
            if (!(in_ >> c))
                Fail("search for text-start-character of the language-part of panel " + name);
            if (c == '}')
                return;
            if (c == '"')
                ReadItem(*current, name);
        }
    }

    void ReadItem(LangContainer& panel, const std::string& panelName)
    {
        std::string id, text, description;
        if (!ReadPlain(id))
            Fail("read id from panel " + panelName);
        // Ids and elements are trimmed; text and description keep their spaces.
        TrimString(id);
        if (!NextIsQuote())
            Fail("search text-start-character for text of the id: " + id);
        if (!ReadEscaped(text))
            Fail("read text of id " + id);
        if (!NextIsQuote())
            Fail("search text-start-character for description of id " + id);
        if (!ReadEscaped(description))
            Fail("read description of id " + id);
        uint16_t count = 0;
        if (!ReadCount(count))
            Fail("read array-size of id " + id);
        std::vector<std::string> elements;
        for (uint32_t k = 1; k <= count; ++k) {
            std::string element;
            if (!NextIsQuote())
                Fail("search for text-start-character for the array-element " + std::to_string(k) + " of the id " + id);
            if (!ReadEscaped(element))
                Fail("read array-element " + std::to_string(k) + " of the id " + id);
            TrimString(element);
            elements.push_back(std::move(element));
        }
        // The panel owns the item, and an id repeated in any case throws EX_SameID; with a count
        // of zero the element pointer may be null, which LangItem accepts.
        panel.AddItem(new LangContainer::LangItem(id, text, description, count, elements.data()));
    }

    std::istream& in_;
    Panels& panels_;
};

// The reader's texts while a handle is held; null when there is no reader.
template <class Lookup>
const std::string& LookUp(const std::string& key, Lookup lookup)
{
    try {
        // Without a reader the key itself is the answer, and so it is on any failure while looking
        // up.
        if (!MscSingleInstance<LangReader>::InstanceExists())
            return key;
        MscSingleInstance<LangReader>::User user = MscSingleInstance<LangReader>::GetUser();
        const std::string* found = lookup(*user.GetInstance());
        return found ? *found : key;
    } catch (...) {
        return key;
    }
}

} // namespace

LangReader::LangReader(const std::string& fileName)
    : instance_(std::make_unique<MscSingleInstance<LangReader>>(this)),
      lock_(std::make_unique<MscLockable>("lang-lock"))
{
    // The instance is registered before parsing, so a failing file throws out of the constructor.
    Parse(fileName);
}

LangReader::~LangReader() noexcept(false)
{
    lock_->Lock(0);
    bool cleared = true;
    try {
        Clear();
    } catch (...) {
        cleared = false;
    }
    lock_->Unlock();
    instance_.reset();
    lock_.reset();
    // Throws only when clearing failed and MscMayThrowFromDestructor allows it.
    if (!cleared && MscMayThrowFromDestructor())
        throw EX_ReaderNotDeleted();
}

void LangReader::ParsePayload(std::istream& in, std::map<std::string, std::unique_ptr<LangContainer>>& panels)
{
    LangParser(in, panels).Run();
}

void LangReader::Parse(const std::string& fileName)
{
    lock_->Lock(0);
    try {
        // Old panels go first; a failure here unlocks and throws EX_ReaderNotDeleted.
        Clear();
    } catch (...) {
        lock_->Unlock();
        throw EX_ReaderNotDeleted();
    }
    try {
        std::ifstream file(fileName, std::ios_base::in | std::ios_base::binary);
        MscSaveIStream payload(file, 1, 1);
        if (payload.fail())
            throw EX_InvalidFile(fileName);
        ParsePayload(payload, panels_);
        payload.Close();
    } catch (...) {
        try {
            // Partly read panels are dropped, the lock is released and the original exception is
            // rethrown.
            Clear();
        } catch (...) {}
        lock_->Unlock();
        throw;
    }
    lock_->Unlock();
}

void LangReader::Clear()
{
    try {
        panels_.clear();
    } catch (...) {
        throw EX_ReaderNotDeleted();
    }
}

const LangContainer* LangReader::FindPanel(const std::string& panel) const
{
    std::string key = panel;
    // Panel names are stored upper-cased, so lookups ignore case.
    UpperCaseString(key);
    auto it = panels_.find(key);
    return it == panels_.end() ? nullptr : it->second.get();
}

// A missing panel or id yields the id itself.
const std::string& LangReader::GetText(const std::string& panel, const std::string& id)
{
    return LookUp(id, [&](const LangReader& reader) -> const std::string* {
        const LangContainer* container = reader.FindPanel(panel);
        const LangContainer::LangItem* item = container ? container->FindItem(id) : nullptr;
        return item ? &item->GetText() : nullptr;
    });
}

const std::string& LangReader::GetDescription(const std::string& panel, const std::string& id)
{
    return LookUp(id, [&](const LangReader& reader) -> const std::string* {
        const LangContainer* container = reader.FindPanel(panel);
        const LangContainer::LangItem* item = container ? container->FindItem(id) : nullptr;
        return item ? &item->GetDescription() : nullptr;
    });
}

// A missing panel yields its name.
const std::string& LangReader::GetHeadline(const std::string& panel)
{
    return LookUp(panel, [&](const LangReader& reader) -> const std::string* {
        const LangContainer* container = reader.FindPanel(panel);
        return container ? &container->GetHeadline() : nullptr;
    });
}
