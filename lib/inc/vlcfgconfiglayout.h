#pragma once

// The parameter tree of one device model and firmware version, read from its layout file.
// Every value is reached by its dotted path ("ZONE#2.START"), matched without regard to case.

#include "mscbase.h"
#include "mscbitfield.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

class VlCfgConfigLayout : public MscBase {
public:
    class EX_NoConfigLayoutCreated : public EX_Base {
    public:
        EX_NoConfigLayoutCreated() : EX_Base("VlCfgConfigLayout::EX_NoConfigLayoutCreated")
        {
            GetStream() << "Object of the class VlCfgConfigLayout cannot be created.";
        }
    };
    class EX_InvalidVlCfgFile : public EX_Base {
    public:
        EX_InvalidVlCfgFile() : EX_Base("VlCfgConfigLayout::EX_InvalidVlCfgFile")
        {
            GetStream() << "Configuration-file is not valid.";
        }
    };

    class Parameter;
    using ParamList = std::vector<Parameter*>;

    class Parameter : public MscBase {
    public:
        class EX_ParameterNotCreated : public EX_Base {
        public:
            explicit EX_ParameterNotCreated(const std::string& reason)
                : EX_Base("VlCfgConfigLayout::Parameter::EX_ParameterNotCreated")
            {
                GetStream() << "Parameter not created. Error: " << reason;
            }
        };

        enum ParameterType : uint32_t {
            NO_TYPE = 0,
            STRING = 1,
            WORD = 2,
            DWORD = 3,
            BIT = 4,
            BYTE = 5,
            BITFIELD = 6,
            STRUCTURE = 7,
            WORD_SELECTION = 8,
            SELECTION_ITEM = 9,
            BYTE_SELECTION = 10,
            CHARACTER = 11,
        };

        // Bits of the flag byte.
        enum Flag : uint32_t {
            FlagChanged = 0,
            FlagChangedTemporary = 1,
            FlagVisible = 3,
            FlagReadOnly = 4,
            FlagArrayElement = 7,
        };

        Parameter();
        // The member list is borrowed: each member is copied.
        Parameter(const std::string& name, uint32_t type, uint32_t address, uint32_t addition, uint32_t index,
                  const ParamList& members, Parameter* parent, bool visible, bool readOnly, bool arrayElement,
                  uint8_t readLevel, uint8_t changeLevel);
        Parameter(const Parameter& source);
        // Element index of an array: a deep copy whose leaf addresses are moved by offset.
        Parameter(const Parameter& structure, uint32_t index, uint32_t offset);
        Parameter& operator=(const Parameter&) = delete;
        ~Parameter() noexcept(false) override;

        void Create(const std::string& name, uint32_t type, uint32_t address, uint32_t addition, uint32_t index,
                    const ParamList& members, Parameter* parent, bool visible, bool readOnly, bool arrayElement,
                    uint8_t readLevel, uint8_t changeLevel);

        const std::string& GetName() const { return name_; }
        uint32_t GetType() const { return type_; }
        uint32_t GetAddress() const { return address_; }
        uint32_t GetAddition() const { return addition_; }
        const ParamList& GetParamList() const { return members_; }
        int32_t GetMinimum() const { return minimum_; }
        int32_t GetMaximum() const { return maximum_; }
        uint32_t GetMask() const { return mask_; }
        uint32_t GetColor() const { return color_; }
        bool IsSigned() const { return signed_ != 0; }
        bool IsVisible() const { return flags_.Test(FlagVisible); }
        bool IsReadOnly() const { return flags_.Test(FlagReadOnly); }
        bool IsArrayElement() const { return flags_.Test(FlagArrayElement); }
        bool IsChanged() const { return flags_.Test(FlagChanged); }
        bool IsChangedTemporary() const { return flags_.Test(FlagChangedTemporary); }
        uint32_t GetIndex() const { return index_; }
        Parameter* GetParent() const { return parent_; }
        uint8_t GetReadLevel() const { return readLevel_; }
        uint8_t GetChangeLevel() const { return changeLevel_; }

        void SetMinimum(int32_t value) { minimum_ = value; }
        void SetMaximum(int32_t value) { maximum_ = value; }
        void SetMask(uint32_t mask) { mask_ = mask; }
        void SetColor(uint32_t color) { color_ = color; }
        void SetSigned(bool isSigned) { signed_ = isSigned ? 1 : 0; }
        void SetAddress(uint32_t address) { address_ = address; }
        void SetParent(Parameter* parent) { parent_ = parent; }
        void MarkChanged() { flags_.Set(FlagChanged); }
        void ClearChanged() { flags_.Clear(FlagChanged); }
        void MarkChangedTemporary() { flags_.Set(FlagChangedTemporary); }
        void ClearChangedTemporary() { flags_.Clear(FlagChangedTemporary); }

        // "A#2.B.C": the path from the root, a root array element with its index.
        std::string GetFullName() const;
        // "A.B.C": the same without indices.
        std::string GetPathName() const;
        // The caption in the current language, or the name when there are no texts.
        std::string GetCaption() const;
        // The key a path segment matches: name#index for an array element, else the name.
        std::string GetKey() const;

        static bool IsTypeValid(uint32_t type);
        static uint32_t TypeFromName(const std::string& name);
        static uint32_t TypeName(uint32_t type, std::string& name);
        static uint16_t TypeSize(uint32_t type);
        static bool IsAdditionValid(uint32_t type, uint32_t addition);
        // Position of the mask's lowest bit when value fits the mask's run; -1 when it does not
        // fit, -2 when the mask is no valid bit-field mask.
        static int BitFieldShift(uint32_t mask, uint32_t value);

        static void Relocate(Parameter* parameter, uint32_t offset);

    private:
        void DeleteMembers();

        std::string name_;
        uint32_t type_ = NO_TYPE;
        uint32_t address_ = 0;
        uint32_t addition_ = 0;
        MscBitField<uint8_t> flags_;
        uint32_t index_ = 0;
        ParamList members_;
        Parameter* parent_ = nullptr;
        uint8_t readLevel_ = 0;
        uint8_t changeLevel_ = 0;
        int32_t minimum_ = 0;
        int32_t maximum_ = -1;
        uint32_t mask_ = 0xFFFFFFFFu;
        uint32_t color_ = 0;
        uint8_t signed_ = 0;
    };

    // Depth-first, pre-order walk over every parameter of a layout.
    class SerialIterator {
    public:
        explicit SerialIterator(const VlCfgConfigLayout& layout);
        bool HasMore() const;
        void Next(Parameter*& parameter);

    private:
        const ParamList& List() const;

        const VlCfgConfigLayout* layout_;
        Parameter* walked_ = nullptr;
        const ParamList* roots_;
        size_t position_ = 0;
    };

    // Language section of the parameter captions.
    static constexpr const char* CaptionSection = "CONFIGURATION";
    // The largest parameter image of any model.
    static constexpr uint32_t LargestImageSize = 2048;

    // Reads the layout file; any failure leaves it empty and throws EX_NoConfigLayoutCreated.
    explicit VlCfgConfigLayout(const std::string& fileName);
    // The same over a payload that is already unpacked.
    explicit VlCfgConfigLayout(std::istream& payload);
    ~VlCfgConfigLayout() noexcept(false) override;
    VlCfgConfigLayout(const VlCfgConfigLayout&) = delete;
    VlCfgConfigLayout& operator=(const VlCfgConfigLayout&) = delete;

    void Load(const std::string& fileName);
    // The same all-or-nothing read over a payload that is already unpacked.
    void LoadPayload(std::istream& payload);
    void Clear();
    // The size of the image the layout describes: no string and no array may reach beyond it. Set
    // before a load; the largest image of any model by default.
    void SetImageSize(uint32_t bytes) { imageSize_ = bytes; }

    const std::string& GetFileName() const { return fileName_; }
    const ParamList& GetRootParameters() const { return roots_; }
    Parameter* FindParameter(const std::string& path) const;

    // False when the parameter was refused; the caller deletes it then.
    bool AddParameter(Parameter* parameter);
    void AddArray(Parameter* structure, uint32_t count);
    static uint32_t GetEndAddress(const Parameter* parameter);

private:
    void Parse(const std::string& fileName);
    void ParsePayload(std::istream& payload);

    std::string fileName_;
    ParamList roots_;
    uint32_t imageSize_ = LargestImageSize;
};
