// The layout file reader: the payload grammar, all or nothing.

#include "mscasciitable.h"
#include "mscsaveifstream.h"
#include "vlcfgconfiglayout.h"
#include "vlcfgtextinput.h"

#include <fstream>
#include <memory>

using Parameter = VlCfgConfigLayout::Parameter;

namespace {

// Bounds that no real layout comes near (the largest image holds 2048 bytes); they keep a hostile
// file from exhausting memory or the stack. They hold for the whole layout, arrays replicated:
// a few arrays of a small file could otherwise ask for gigabytes.
constexpr uint32_t MaxArrayCount = 0x1000;
constexpr uint64_t MaxLayoutParameters = 0x10000;
constexpr uint64_t MaxLayoutBytes = 32u << 20;
// ReadEntry is entered with depth 0 for a root and depth + 1 for each member, and throws once
// depth exceeds this. A root plus 64 nested structure levels is therefore the deepest layout
// accepted.
constexpr int MaxNesting = 64;

// Reads one layout payload entry by entry, recursing into structure members. The running totals in
// parameters_ and bytes_ span every root read through one instance, so one parser must serve the
// whole payload for the bounds to hold.
class LayoutParser {
public:
    LayoutParser(std::istream& in, uint32_t imageSize) : in_(in), imageSize_(imageSize) {}

    // The next root parameter, or none at the normal end of the file. Sets arrayCount for a
    // structure array, which the caller replicates.
    std::unique_ptr<Parameter> ReadRoot(uint32_t& arrayCount)
    {
        // Only a root may end cleanly at end of file or carry an array type. Nested calls always
        // get true input or throw.
        std::unique_ptr<Parameter> root = ReadEntry(true, 0, arrayCount);
        if (root)
            Charge(*root, arrayCount > 0 ? arrayCount : 1);
        return root;
    }

private:
    // Adds what copies of a root take to the layout's total; refuses a layout beyond the bounds.
    void Charge(const Parameter& root, uint32_t copies)
    {
        uint64_t count = 0, bytes = 0;
        Measure(root, count, bytes);
        parameters_ += count * copies;
        bytes_ += bytes * copies;
        if (parameters_ > MaxLayoutParameters || bytes_ > MaxLayoutBytes)
            Invalid();
    }

    // Counts the parameter and every member below it, selection items included. Each node is
    // costed as sizeof(Parameter) plus its name length. For example, a structure "S" with members
    // "a" and "bb" gives count 3 and bytes 3 * sizeof(Parameter) + 4.
    static void Measure(const Parameter& parameter, uint64_t& count, uint64_t& bytes)
    {
        ++count;
        bytes += sizeof(Parameter) + parameter.GetName().size();
        for (const Parameter* member : parameter.GetParamList())
            Measure(*member, count, bytes);
    }

    // The first leaf's address, as the replication takes it.
    static uint32_t FirstAddress(const Parameter& structure)
    {
        // Structures are read with address 0, so the replication base comes from the first leaf.
        // Following front members down reaches that leaf.
        const Parameter* first = &structure;
        while (first->GetType() == Parameter::STRUCTURE && !first->GetParamList().empty())
            first = first->GetParamList().front();
        return first->GetAddress();
    }

    [[noreturn]] static void Invalid() { throw VlCfgConfigLayout::EX_InvalidVlCfgFile(); }

    // Any failure of ReadNumber, including a value above max, aborts the whole layout.
    uint32_t Hex(uint32_t max)
    {
        uint32_t value = 0;
        if (!vlcfg::ReadNumber(in_, 16, max, value))
            Invalid();
        return value;
    }

    uint32_t Decimal()
    {
        uint32_t value = 0;
        if (!vlcfg::ReadNumber(in_, 10, 0xFFFF, value))
            Invalid();
        return value;
    }

    // Operator >> skips white space, so wanted must not be a space character. Every other
    // character before it is discarded, and running out of input throws.
    void SkipTo(char wanted)
    {
        char c;
        do {
            if (!(in_ >> c))
                Invalid();
        } while (c != wanted);
    }

    // Uses get so white space is kept. The closing quote is consumed but not returned, and there
    // is no escape for a quote inside the text.
    std::string RawToQuote()
    {
        std::string text;
        char c;
        while (true) {
            if (!in_.get(c))
                Invalid();
            if (c == '"')
                return text;
            text += c;
        }
    }

    // Grammar of an entry: flag characters, then "name", then "type", then a hex address for
    // non-structures. Then comes a hex addition for the types listed below, a hex count for
    // structure arrays, and a braced member list for structures and selections.
    std::unique_ptr<Parameter> ReadEntry(bool root, int depth, uint32_t& arrayCount)
    {
        if (depth > MaxNesting)
            Invalid();
        bool visible = true, readOnly = false, isSigned = false;
        uint8_t readLevel = 0, changeLevel = 0;
        uint32_t minimum = 0, maximum = 0xFFFFFFFFu, mask = 0xFFFFFFFFu, color = 0;
        char c;
        while (true) {
            // A root that meets a clean end of file before its opening quote ends the layout, even
            // after flag characters. Any other stream failure, or a nested entry running out,
            // throws.
            if (!(in_ >> c)) {
                if (root && in_.eof() && !in_.bad())
                    return nullptr;
                Invalid();
            }
            if (c == '"')
                break;
            // Flags are matched case-insensitively. Characters that match no case, such as
            // separators, are skipped, and the decimal after P or E is read only to be consumed.
            switch (MscAsciiTable::Shared().GetUpper(static_cast<uint8_t>(c))) {
            case '-':
                visible = false;
                break;
            case '*':
                readOnly = true;
                break;
            case 'R':
                readLevel = static_cast<uint8_t>(Hex(0xFFFF));
                break;
            case 'C':
                changeLevel = static_cast<uint8_t>(Hex(0xFFFF));
                break;
            case 'P':
            case 'E':
                Decimal();
                break;
            case '<':
                minimum = Hex(0xFFFFFFFFu);
                break;
            case '>':
                maximum = Hex(0xFFFFFFFFu);
                break;
            case 'M':
                mask = Hex(0xFFFFFFFFu);
                break;
            case 'D':
                color = Hex(0xFFFFFFFFu);
                break;
            case 'S':
                isSigned = true;
                break;
            default:
                break;
            }
        }
        std::string name = RawToQuote();
        SkipTo('"');
        std::string typeText = RawToQuote();
        uint32_t type = Parameter::TypeFromName(typeText);
        bool array = false;
        // An unknown root type is accepted only as "A" followed by a known type name, which marks
        // the root as an array.
        if (root && type == Parameter::NO_TYPE) {
            if (typeText.empty() || typeText[0] != 'A')
                Invalid();
            type = Parameter::TypeFromName(typeText.substr(1));
            if (type == Parameter::NO_TYPE)
                Invalid();
            array = true;
        }

        uint32_t address = 0, addition = 0;
        if (type != Parameter::STRUCTURE) {
            address = Hex(0xFFFFFFFFu);
            bool additionFollows = type == Parameter::STRING || type == Parameter::BIT || type == Parameter::BITFIELD ||
                                   type == Parameter::WORD_SELECTION || type == Parameter::BYTE_SELECTION;
            // Types that carry an addition are refused if the input ends right after the address.
            if (additionFollows && in_.peek() == std::char_traits<char>::eof())
                Invalid();
        }
        // For structures and selections the addition is the member count. For strings it is the
        // length checked against the image size. For bits and bitfields the manager reads it as
        // the bit number or mask.
        switch (type) {
        case Parameter::STRING:
        case Parameter::BIT:
        case Parameter::BITFIELD:
        case Parameter::STRUCTURE:
        case Parameter::WORD_SELECTION:
        case Parameter::BYTE_SELECTION:
            addition = Hex(0xFFFFFFFFu);
            break;
        default:
            break;
        }
        // Reset for every entry, so an array of a non-structure type keeps its array flag but is
        // not replicated. Members pass a local count, so theirs never reaches the caller's.
        arrayCount = 0;
        if (array && type == Parameter::STRUCTURE) {
            arrayCount = Hex(0xFFFFFFFFu);
            if (arrayCount == 0 || arrayCount > MaxArrayCount)
                Invalid();
        }

        // Members read so far are held here, so a throw part way through the list frees them.
        std::vector<std::unique_ptr<Parameter>> owned;
        if (type == Parameter::STRUCTURE) {
            if (addition == 0)
                Invalid();
            SkipTo('{');
            for (uint32_t i = 0; i < addition; ++i) {
                uint32_t unused = 0;
                owned.push_back(ReadEntry(false, depth + 1, unused));
            }
            SkipTo('}');
        } else if (type == Parameter::WORD_SELECTION || type == Parameter::BYTE_SELECTION) {
            if (addition == 0)
                Invalid();
            SkipTo('{');
            for (uint32_t i = 0; i < addition; ++i) {
                SkipTo('"');
                std::string itemName = RawToQuote();
                // A selection item shares the selection's address and access flags, and its value
                // is limited to 0xFFFF.
                uint32_t value = Hex(0xFFFF);
                owned.push_back(std::make_unique<Parameter>(itemName, Parameter::SELECTION_ITEM, address, value, 0,
                                                            VlCfgConfigLayout::ParamList{}, nullptr, visible, readOnly,
                                                            false, readLevel, changeLevel));
            }
            SkipTo('}');
        }
        VlCfgConfigLayout::ParamList members;
        for (const auto& member : owned)
            members.push_back(member.get());
        auto parameter = std::make_unique<Parameter>(name, type, address, addition, 0, members, nullptr, visible,
                                                     readOnly, array, readLevel, changeLevel);
        // The limits are read as unsigned hex and reinterpreted. The default maximum 0xFFFFFFFF
        // therefore becomes -1, and a file value of FFFFFF9C gives -100.
        parameter->SetMinimum(static_cast<int32_t>(minimum));
        parameter->SetMaximum(static_cast<int32_t>(maximum));
        parameter->SetMask(mask);
        parameter->SetColor(color);
        parameter->SetSigned(isSigned);
        // Neither a string nor the elements of an array can reach beyond the model's image.
        if (type == Parameter::STRING && addition > imageSize_)
            Invalid();
        if (arrayCount > 0) {
            const uint32_t stride = VlCfgConfigLayout::GetEndAddress(parameter.get()) - FirstAddress(*parameter);
            // The product is taken in 64 bits so it cannot wrap. A stride of 0x100 with 0x1000
            // copies compares 0x100000 with imageSize_.
            if (uint64_t(stride) * arrayCount > imageSize_)
                Invalid();
        }
        return parameter;
    }

    std::istream& in_;
    uint32_t imageSize_;
    // Running totals over all roots, replicated copies included, compared in Charge.
    uint64_t parameters_ = 0;
    uint64_t bytes_ = 0;
};

} // namespace

VlCfgConfigLayout::VlCfgConfigLayout(const std::string& fileName)
{
    Load(fileName);
}

VlCfgConfigLayout::VlCfgConfigLayout(std::istream& payload)
{
    LoadPayload(payload);
}

// Clearing before and after the parse means a failed load leaves an empty layout. Every exception,
// whatever its type, becomes EX_NoConfigLayoutCreated.
void VlCfgConfigLayout::Load(const std::string& fileName)
{
    Clear();
    fileName_ = fileName;
    try {
        Parse(fileName);
    } catch (...) {
        Clear();
        throw EX_NoConfigLayoutCreated();
    }
}

void VlCfgConfigLayout::LoadPayload(std::istream& payload)
{
    Clear();
    try {
        ParsePayload(payload);
    } catch (...) {
        Clear();
        throw EX_NoConfigLayoutCreated();
    }
}

void VlCfgConfigLayout::Parse(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios_base::in | std::ios_base::binary);
    MscSaveIStream payload(file, 1, 1);
    // A file that cannot be opened fails here. Load and the constructor turn that into
    // EX_NoConfigLayoutCreated.
    if (payload.fail())
        throw EX_InvalidVlCfgFile();
    ParsePayload(payload);
}

void VlCfgConfigLayout::ParsePayload(std::istream& payload)
{
    // The layout's current imageSize_ bounds string lengths and array extents for every root.
    LayoutParser parser(payload, imageSize_);
    while (true) {
        uint32_t arrayCount = 0;
        std::unique_ptr<Parameter> parameter = parser.ReadRoot(arrayCount);
        if (!parameter)
            return;
        if (arrayCount > 0) {
            // An array root is always handed over to AddArray together with its copy count.
            AddArray(parameter.release(), arrayCount);
        } else if (AddParameter(parameter.get())) {
            parameter.release();
        }
    }
}
