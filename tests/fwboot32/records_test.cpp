/*
 * Pins the byte layout of the serial-frame and boot data-set records to the offsets the peer
 * expects, so any change in padding or field size fails here. Each record is checked through a
 * table of field name, actual offset and expected offset, with the name streamed into the failure
 * message. The check ends with the record's total size.
 */
#include "fwboot32.h"

#include <gtest/gtest.h>

#include <cstddef>

TEST(BootRecords, FieldOffsetsAsThePeerExpects)
{
    // 28 bytes with BaudRate at 18 and PortName at 22 means the record is packed: a four-byte
    // field sits at an offset not divisible by four, and PortName takes the last 6 bytes.
    EXPECT_EQ(sizeof(TSERIALFRAME_SETTINGS), 28u);
    // The row type is local to the test; the field name lets a failing row say which member moved.
    const struct {
        const char* field;
        size_t offset, expected;
    } serial[] = {
        {"Prefix", offsetof(TSERIALFRAME_SETTINGS, Prefix), 0},
        {"Postfix", offsetof(TSERIALFRAME_SETTINGS, Postfix), 3},
        {"Address", offsetof(TSERIALFRAME_SETTINGS, Address), 6},
        {"AddressMode", offsetof(TSERIALFRAME_SETTINGS, AddressMode), 7},
        {"BccMode", offsetof(TSERIALFRAME_SETTINGS, BccMode), 8},
        {"DataBits", offsetof(TSERIALFRAME_SETTINGS, DataBits), 9},
        {"Parity", offsetof(TSERIALFRAME_SETTINGS, Parity), 10},
        {"StopBits", offsetof(TSERIALFRAME_SETTINGS, StopBits), 11},
        {"RxBufferSize", offsetof(TSERIALFRAME_SETTINGS, RxBufferSize), 12},
        {"TxBufferSize", offsetof(TSERIALFRAME_SETTINGS, TxBufferSize), 14},
        {"Timeout", offsetof(TSERIALFRAME_SETTINGS, Timeout), 16},
        {"BaudRate", offsetof(TSERIALFRAME_SETTINGS, BaudRate), 18},
        {"PortName", offsetof(TSERIALFRAME_SETTINGS, PortName), 22},
    };
    for (const auto& row : serial)
        EXPECT_EQ(row.offset, row.expected) << row.field;

    // The path fields lie 255 bytes apart, for example ApplicationPath at 48 and InfoPath at 303,
    // and PortName spans 42 to 47.
    const struct {
        const char* field;
        size_t offset, expected;
    } data[] = {
        {"FillCharacter", offsetof(BOOT_DATA_SET_SETTINGS, FillCharacter), 0},
        {"BootMode", offsetof(BOOT_DATA_SET_SETTINGS, BootMode), 1},
        {"Reserved", offsetof(BOOT_DATA_SET_SETTINGS, Reserved), 2},
        {"BootBaudRate", offsetof(BOOT_DATA_SET_SETTINGS, BootBaudRate), 6},
        {"ApplicationControlBlock", offsetof(BOOT_DATA_SET_SETTINGS, ApplicationControlBlock), 10},
        {"BootControlBlock", offsetof(BOOT_DATA_SET_SETTINGS, BootControlBlock), 14},
        {"InfoStart", offsetof(BOOT_DATA_SET_SETTINGS, InfoStart), 18},
        {"ReadStart", offsetof(BOOT_DATA_SET_SETTINGS, ReadStart), 22},
        {"WriteStart", offsetof(BOOT_DATA_SET_SETTINGS, WriteStart), 26},
        {"EraseStart", offsetof(BOOT_DATA_SET_SETTINGS, EraseStart), 30},
        {"ConfigStart", offsetof(BOOT_DATA_SET_SETTINGS, ConfigStart), 34},
        {"KernelStart", offsetof(BOOT_DATA_SET_SETTINGS, KernelStart), 38},
        {"PortName", offsetof(BOOT_DATA_SET_SETTINGS, PortName), 42},
        {"ApplicationPath", offsetof(BOOT_DATA_SET_SETTINGS, ApplicationPath), 48},
        {"InfoPath", offsetof(BOOT_DATA_SET_SETTINGS, InfoPath), 303},
        {"ReadPath", offsetof(BOOT_DATA_SET_SETTINGS, ReadPath), 558},
        {"WritePath", offsetof(BOOT_DATA_SET_SETTINGS, WritePath), 813},
        {"ErasePath", offsetof(BOOT_DATA_SET_SETTINGS, ErasePath), 1068},
        {"ConfigPath", offsetof(BOOT_DATA_SET_SETTINGS, ConfigPath), 1323},
        {"KernelPath", offsetof(BOOT_DATA_SET_SETTINGS, KernelPath), 1578},
        {"Callback", offsetof(BOOT_DATA_SET_SETTINGS, Callback), 1833},
    };
    for (const auto& row : data)
        EXPECT_EQ(row.offset, row.expected) << row.field;
    // Callback is the last member and the record ends right after it, so there is no trailing
    // padding.
    EXPECT_EQ(sizeof(BOOT_DATA_SET_SETTINGS), 1833 + sizeof(BOOT_PROGRESS_CALLBACK));
}
