/*
 * Models a configuration layout as a tree of Parameter objects. Each Parameter owns deep copies of
 * its members, which point back to it as their parent, and the layout owns its root list. Array
 * elements are told apart by the index in their key, so FindParameter paths use "NAME#i". AddArray
 * builds elements from a structure template by shifting leaf addresses, and SerialIterator walks
 * the tree depth first.
 */
#include "vlcfgconfiglayout.h"

#include "langreader.h"
#include "mscasciitable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

using Parameter = VlCfgConfigLayout::Parameter;

namespace {

// Both tables are indexed by type number, up to CHARACTER.
constexpr std::array<const char*, 12> typeNames = {
    "NO_TYPE",   "STRING",         "WORD",           "DWORD",          "BIT",      "BYTE", "BITFIELD",
    "STRUCTURE", "WORD_SELECTION", "SELECTION_ITEM", "BYTE_SELECTION", "CHARACTER"};
constexpr std::array<uint16_t, 12> typeSizes = {0, 1, 2, 4, 1, 1, 1, 0, 2, 2, 1, 1};

std::string Normalised(std::string text)
{
    TrimString(text);
    UpperCaseString(text);
    return text;
}

// Accepts one unbroken run of set bits within the low byte. 0x38 shifts to 0x7, and 0x7 & 0x8 is
// 0, so it passes. 0x28 shifts to 0x5, and 0x5 & 0x6 is 4, so it fails.
bool IsBitFieldMask(uint32_t mask)
{
    if (mask == 0 || mask > 0xFF)
        return false;
    uint32_t run = mask >> std::countr_zero(mask);
    return (run & (run + 1)) == 0;
}

} // namespace

Parameter::Parameter()
{
    flags_.SetValue(0);
}

Parameter::Parameter(const std::string& name, uint32_t type, uint32_t address, uint32_t addition, uint32_t index,
                     const ParamList& members, Parameter* parent, bool visible, bool readOnly, bool arrayElement,
                     uint8_t readLevel, uint8_t changeLevel)
{
    Create(name, type, address, addition, index, members, parent, visible, readOnly, arrayElement, readLevel,
           changeLevel);
}

// Members are copied deeply and re-parented to this copy, while the copy itself keeps the source's
// parent.
Parameter::Parameter(const Parameter& source)
    : MscBase(source), minimum_(source.minimum_), maximum_(source.maximum_), mask_(source.mask_), color_(source.color_),
      signed_(source.signed_)
{
    Create(source.name_, source.type_, source.address_, source.addition_, source.index_, source.members_,
           source.parent_, source.IsVisible(), source.IsReadOnly(), source.IsArrayElement(), source.readLevel_,
           source.changeLevel_);
}

// Builds element index of a structure, with every leaf address moved by offset.
Parameter::Parameter(const Parameter& structure, uint32_t index, uint32_t offset)
    : MscBase(structure), minimum_(structure.minimum_), maximum_(structure.maximum_), mask_(structure.mask_),
      color_(structure.color_), signed_(structure.signed_)
{
    Create(structure.name_, structure.type_, structure.address_, structure.addition_, index, structure.members_,
           structure.parent_, structure.IsVisible(), structure.IsReadOnly(), structure.IsArrayElement(),
           structure.readLevel_, structure.changeLevel_);
    Relocate(this, offset);
}

Parameter::~Parameter() noexcept(false)
{
    DeleteMembers();
}

void Parameter::DeleteMembers()
{
    for (Parameter* member : members_)
        delete member;
    members_.clear();
}

void Parameter::Create(const std::string& name, uint32_t type, uint32_t address, uint32_t addition, uint32_t index,
                       const ParamList& members, Parameter* parent, bool visible, bool readOnly, bool arrayElement,
                       uint8_t readLevel, uint8_t changeLevel)
{
    DeleteMembers();
    flags_.SetValue(0);
    if (type == STRUCTURE) {
        visible = true;
        readOnly = false;
    }
    if (visible)
        flags_.Set(FlagVisible);
    if (readOnly)
        flags_.Set(FlagReadOnly);
    if (arrayElement)
        flags_.Set(FlagArrayElement);
    type_ = type;
    if (!IsTypeValid(type))
        throw EX_ParameterNotCreated("given type is not a parameter-type");
    name_ = Normalised(name);
    address_ = address;
    addition_ = addition;
    index_ = index;
    if (!IsAdditionValid(type, addition))
        throw EX_ParameterNotCreated("addition is not valid");
    parent_ = parent;
    // Only these types keep members, and their addition must equal the member count; a list passed
    // with any other type is ignored. A failed copy deletes the copies made so far.
    if (type == STRUCTURE || type == WORD_SELECTION || type == BYTE_SELECTION) {
        if (members.size() != addition)
            throw EX_ParameterNotCreated("addition and param-list size are not equal");
        try {
            for (const Parameter* member : members) {
                auto copy = std::make_unique<Parameter>(*member);
                copy->SetParent(this);
                members_.push_back(copy.release());
            }
        } catch (...) {
            DeleteMembers();
            throw;
        }
    }
    readLevel_ = readLevel;
    changeLevel_ = changeLevel;
}

std::string Parameter::GetKey() const
{
    return IsArrayElement() ? name_ + "#" + std::to_string(index_) : name_;
}

// Only the topmost node contributes its key: a root array element CH with index 1 and member GAIN
// gives "CH#1.GAIN".
std::string Parameter::GetFullName() const
{
    std::string text;
    for (const Parameter* node = this; node; node = node->parent_) {
        std::string part = node->parent_ ? node->name_ : node->GetKey();
        text = text.empty() ? part : part + "." + text;
    }
    return text;
}

// No index appears anywhere, so the elements of an array share one caption lookup, such as
// "CH.GAIN".
std::string Parameter::GetPathName() const
{
    std::string text = name_;
    for (const Parameter* node = parent_; node; node = node->parent_)
        text = node->name_ + "." + text;
    return text;
}

// Falls back to the name when no LangReader exists or when anything throws. Root array elements
// get a 1-based number, so index 0 gives " 1".
std::string Parameter::GetCaption() const
{
    try {
        if (!MscSingleInstance<LangReader>::InstanceExists())
            return name_;
        std::string caption = LangReader::GetText(CaptionSection, GetPathName());
        if (!parent_ && IsArrayElement())
            caption += " " + std::to_string(static_cast<uint64_t>(index_) + 1);
        return caption;
    } catch (...) {
        return name_;
    }
}

bool Parameter::IsTypeValid(uint32_t type)
{
    return type <= CHARACTER;
}

// Compared after Normalised; unknown names give NO_TYPE.
uint32_t Parameter::TypeFromName(const std::string& name)
{
    std::string key = Normalised(name);
    for (uint32_t type = 0; type < typeNames.size(); ++type)
        if (key == typeNames[type])
            return type;
    return NO_TYPE;
}

uint32_t Parameter::TypeName(uint32_t type, std::string& name)
{
    if (!IsTypeValid(type))
        type = NO_TYPE;
    name = typeNames[type];
    return type;
}

uint16_t Parameter::TypeSize(uint32_t type)
{
    return IsTypeValid(type) ? typeSizes[type] : 0;
}

// STRING, STRUCTURE and the selections need at least 1. BIT takes 0 to 7, BITFIELD takes a
// contiguous mask, SELECTION_ITEM takes anything, and every other type takes 0.
bool Parameter::IsAdditionValid(uint32_t type, uint32_t addition)
{
    switch (type) {
    case STRING:
    case STRUCTURE:
    case WORD_SELECTION:
    case BYTE_SELECTION:
        return addition >= 1;
    case BIT:
        return addition <= 7;
    case BITFIELD:
        return IsBitFieldMask(addition);
    case SELECTION_ITEM:
        return true;
    default:
        return addition == 0;
    }
}

// Returns -2 for a bad mask, -1 when value needs more bits than the mask has, and the shift
// otherwise: mask 0x38 gives 3 for values 0..7 and -1 for 8.
int Parameter::BitFieldShift(uint32_t mask, uint32_t value)
{
    if (!IsBitFieldMask(mask))
        return -2;
    int shift = std::countr_zero(mask);
    uint32_t width = static_cast<uint32_t>(std::popcount(mask));
    return value <= (1u << width) - 1 ? shift : -1;
}

// Only non-structure addresses move. A structure's own address stays as it is, while its members
// are moved recursively.
void Parameter::Relocate(Parameter* parameter, uint32_t offset)
{
    if (parameter->type_ != STRUCTURE) {
        parameter->address_ += offset;
        return;
    }
    for (uint32_t i = 0; i < parameter->addition_ && i < parameter->members_.size(); ++i)
        Relocate(parameter->members_[i], offset);
}

// Points into the layout's root list, which must outlive the iterator and stay unchanged while it
// walks.
VlCfgConfigLayout::SerialIterator::SerialIterator(const VlCfgConfigLayout& layout)
    : layout_(&layout), roots_(&layout.GetRootParameters())
{}

const VlCfgConfigLayout::ParamList& VlCfgConfigLayout::SerialIterator::List() const
{
    return walked_ ? walked_->GetParamList() : *roots_;
}

// True whenever a member list is being walked, even after the last parameter; Next then gives
// null.
bool VlCfgConfigLayout::SerialIterator::HasMore() const
{
    return walked_ || position_ < roots_->size();
}

// Walks depth first, with each parent before its members: roots A (members a1, a2) and B come out
// as A, a1, a2, B. A finished member list is left by finding its owner in the enclosing list and
// resuming after it.
void VlCfgConfigLayout::SerialIterator::Next(Parameter*& parameter)
{
    parameter = nullptr;
    while (position_ >= List().size()) {
        if (!walked_)
            return;
        // Members finished: go on after their parameter in the enclosing list.
        Parameter* finished = walked_;
        walked_ = finished->GetParent();
        const ParamList& enclosing = List();
        position_ =
            static_cast<size_t>(std::find(enclosing.begin(), enclosing.end(), finished) - enclosing.begin()) + 1;
    }
    parameter = List()[position_];
    if (parameter->GetParamList().empty()) {
        ++position_;
    } else {
        walked_ = parameter;
        position_ = 0;
    }
}

VlCfgConfigLayout::~VlCfgConfigLayout() noexcept(false)
{
    Clear();
}

// The roots are owned; deleting them deletes their members too.
void VlCfgConfigLayout::Clear()
{
    for (Parameter* parameter : roots_)
        delete parameter;
    roots_.clear();
}

// Each dot-separated segment must equal a key at its level, so array elements need their index:
// "ch#1.gain" finds GAIN in element 1 of CH.
Parameter* VlCfgConfigLayout::FindParameter(const std::string& path) const
{
    std::string rest = path;
    UpperCaseString(rest);
    const ParamList* level = &roots_;
    while (true) {
        size_t dot = rest.find('.');
        std::string segment = rest.substr(0, dot);
        auto match = std::find_if(level->begin(), level->end(),
                                  [&](const Parameter* parameter) { return parameter->GetKey() == segment; });
        if (match == level->end())
            return nullptr;
        if (dot == std::string::npos)
            return *match;
        rest.erase(0, dot + 1);
        level = &(*match)->GetParamList();
    }
}

// A plain name already used by any root is refused, and ownership then stays with the caller.
// Array elements skip this check so that they can share a name.
bool VlCfgConfigLayout::AddParameter(Parameter* parameter)
{
    if (!parameter)
        return true;
    if (!parameter->IsArrayElement()) {
        for (const Parameter* root : roots_)
            if (root->GetName() == parameter->GetName())
                return false;
    }
    roots_.push_back(parameter);
    return true;
}

// Gives one past the last byte: a WORD at 0x10 ends at 0x12, a STRING with addition 8 at 0x20 ends
// at 0x28, and a structure ends where its last member ends.
uint32_t VlCfgConfigLayout::GetEndAddress(const Parameter* parameter)
{
    switch (parameter->GetType()) {
    case Parameter::STRUCTURE:
        return GetEndAddress(parameter->GetParamList()[parameter->GetAddition() - 1]);
    case Parameter::STRING:
        return parameter->GetAddress() + parameter->GetAddition();
    default:
        return parameter->GetAddress() + Parameter::TypeSize(parameter->GetType());
    }
}

// Takes the template and deletes it at the end. The stride runs from the first leaf to the
// structure's end: a first leaf at 0x100 and an end at 0x10C give 12, so element 2 starts 24 bytes
// on.
void VlCfgConfigLayout::AddArray(Parameter* structure, uint32_t count)
{
    std::unique_ptr<Parameter> templateStructure(structure);
    const Parameter* first = structure->GetParamList().front();
    while (first->GetType() == Parameter::STRUCTURE)
        first = first->GetParamList().front();
    uint32_t stride = GetEndAddress(structure) - first->GetAddress();
    for (uint32_t i = 0; i < count; ++i)
        AddParameter(new Parameter(*structure, i, i * stride));
}
