/*
 * Maps a device type code to a model class generated by one macro through CreateForDeviceType, and
 * lets callers read the model's command and answer words through pure virtual getters. The base
 * keeps the words given to its constructor in slots_, and each generated getter returns one slot
 * by its fixed position, so models differ only in the words passed in. Callers hold a set through
 * a base pointer, which is why the destructor is virtual.
 */
#pragma once

// The command words of a device model, in ten fixed slots. The device owns its command set; its
// images borrow it to build the transfer commands.

#include <cstdint>
#include <memory>
#include <string>

class CfgDXRCmdBase {
public:
    // The argument order is the slot order the generated getters assume: reset is slot 0 and reset
    // answer slot 9.
    CfgDXRCmdBase(const std::string& reset, const std::string& factoryDefault, const std::string& version,
                  const std::string& activation, const std::string& deactivation, const std::string& writeBlock,
                  const std::string& readBlock, const std::string& writeAnswer, const std::string& command9,
                  const std::string& resetAnswer);
    virtual ~CfgDXRCmdBase() = default;

    // Each getter returns its word by value, so a caller may keep or change the copy without
    // touching the set.
    virtual std::string GetResetCommand() const = 0;
    virtual std::string GetFactoryDefaultCommand() const = 0;
    virtual std::string GetVersionCommand() const = 0;
    virtual std::string GetActivationCommand() const = 0;
    virtual std::string GetDeactivationCommand() const = 0;
    virtual std::string GetWriteBlockCommand() const = 0;
    virtual std::string GetReadBlockCommand() const = 0;
    virtual std::string GetWriteAnswer() const = 0;
    virtual std::string GetCommand9() const = 0;
    virtual std::string GetResetAnswer() const = 0;

    // The command set of a device type code, or none for a code no model has.
    static std::unique_ptr<CfgDXRCmdBase> CreateForDeviceType(uint16_t deviceType);

protected:
    // Protected so that the macro-generated classes can read it; the base itself defines no getter
    // over it.
    std::string slots_[10];
};

// A model class: derived directly from the base, each slot answering its word; the default words
// with the model's activation, deactivation and reset answer.
#define CFG_DXR_CMD_CLASS(Name, activation, deactivation, resetAnswer)                                                 \
    class Name : public CfgDXRCmdBase {                                                                                \
    public:                                                                                                            \
        Name() : CfgDXRCmdBase("H", "PC20", "V", activation, deactivation, "PT", "PR", "PS", "ER", resetAnswer) {}     \
        ~Name() override = default;                                                                                    \
        std::string GetResetCommand() const override { return slots_[0]; }                                             \
        std::string GetFactoryDefaultCommand() const override { return slots_[1]; }                                    \
        std::string GetVersionCommand() const override { return slots_[2]; }                                           \
        std::string GetActivationCommand() const override { return slots_[3]; }                                        \
        std::string GetDeactivationCommand() const override { return slots_[4]; }                                      \
        std::string GetWriteBlockCommand() const override { return slots_[5]; }                                        \
        std::string GetReadBlockCommand() const override { return slots_[6]; }                                         \
        std::string GetWriteAnswer() const override { return slots_[7]; }                                              \
        std::string GetCommand9() const override { return slots_[8]; }                                                 \
        std::string GetResetAnswer() const override { return slots_[9]; }                                              \
    }

// Each line below defines one model class; the seven default words are shared, and only
// activation, deactivation and reset answer vary.
CFG_DXR_CMD_CLASS(CfgDXR50Cmd, "+", "-", "S");
// This model alone prefixes its activation and deactivation with M.
CFG_DXR_CMD_CLASS(CfgKMV4XCmd, "M+", "M-", "S");
CFG_DXR_CMD_CLASS(CfgDXR14Cmd, "+", "-", "S");
CFG_DXR_CMD_CLASS(CfgDXR19Cmd, "+", "-", "S");
CFG_DXR_CMD_CLASS(CfgDXR19xCmd, "+", "-", "S");
// The escape character is its own literal so that the following F is not read as a further
// hexadecimal digit of the \x1b escape; the adjacent literals then join into ESC F+200, and ESC F-
// below.
CFG_DXR_CMD_CLASS(CfgDXR304Cmd,
                  "\x1b"
                  "F+200",
                  "\x1b"
                  "F-",
                  "S");
CFG_DXR_CMD_CLASS(CfgDXR334Cmd,
                  "\x1b"
                  "F+200",
                  "\x1b"
                  "F-",
                  "S");
CFG_DXR_CMD_CLASS(CfgDXR344Cmd,
                  "\x1b"
                  "F+200",
                  "\x1b"
                  "F-",
                  "S");
// This model alone awaits a lower-case s as its reset answer.
CFG_DXR_CMD_CLASS(CfgNX81Cmd, "+", "-", "s");
CFG_DXR_CMD_CLASS(CfgNX90Cmd, "+", "-", "S");

#undef CFG_DXR_CMD_CLASS
