/*
 * Reads and writes the viewer's settings under one settings key. For each value, a
 * DefaultingReader returns what is stored, or writes the given default and returns that, and it
 * throws Failure on a wrong type or a failed write. Read walks every value through it and falls
 * back to all defaults on a throw, while Write stores the values directly through a settings
 * store. The font size is kept on disk as an index into a fixed table and converted to points on
 * reading and back on writing.
 */
#include "viewersettings.h"

#include <algorithm>
#include <array>
#include <optional>

namespace ViewerSettings {

namespace {

constexpr std::array<int, 8> kFontSizes = {8, 10, 12, 14, 16, 18, 20, 24};
constexpr int kDefaultFontIndex = 1;

} // namespace

int FontSizeOfIndex(int index)
{
    // Out-of-range indices fall back to index 1: index 7 gives 24 points, 8 or -1 give 10.
    return index >= 0 && index < int(kFontSizes.size()) ? kFontSizes[size_t(index)] : kFontSizes[kDefaultFontIndex];
}

int IndexOfFontSize(int points)
{
    const auto it = std::find(kFontSizes.begin(), kFontSizes.end(), points);
    // Only exact table sizes map back: 14 gives 3, 11 gives 1.
    return it == kFontSizes.end() ? kDefaultFontIndex : int(it - kFontSizes.begin());
}

DefaultingReader::DefaultingReader(const std::string& key)
{
    if (!store_.OpenKey(key, true))
        throw Failure("the viewer key cannot be opened: " + key);
}

template <typename T, typename ReadFn, typename WriteFn>
T DefaultingReader::Value(const char* name, const T& fallback, ReadFn read, WriteFn write)
{
    if (store_.ValueExists(name)) {
        // read and write are member-function pointers applied to the store; a stored value that
        // does not convert comes back empty.
        const std::optional<T> value = (store_.*read)(name);
        if (!value)
            throw Failure(std::string("value of the wrong type: ") + name);
        return *value;
    }
    if (!(store_.*write)(name, fallback))
        throw Failure(std::string("value cannot be written: ") + name);
    return fallback;
}

int DefaultingReader::Integer(const char* name, int fallback)
{
    return Value<int>(name, fallback, &plat::SettingsStore::ReadInteger, &plat::SettingsStore::WriteInteger);
}

bool DefaultingReader::Bool(const char* name, bool fallback)
{
    return Value<bool>(name, fallback, &plat::SettingsStore::ReadBool, &plat::SettingsStore::WriteBool);
}

std::string DefaultingReader::String(const char* name, const std::string& fallback)
{
    return Value<std::string>(name, fallback, &plat::SettingsStore::ReadString, &plat::SettingsStore::WriteString);
}

bool Read(const std::string& key, Values& values)
{
    const Values defaults;
    try {
        // Values land in a local copy and reach the caller only after every step has succeeded, so
        // a throw halfway leaves no mix of read and default values.
        DefaultingReader reader(key);
        Values read;
        // The fallback is an index, not points: a missing value is written as 1 and gives 10
        // points; a stored 3 gives 14.
        read.numericFontSize = FontSizeOfIndex(reader.Integer(kNumericFontSize, kDefaultFontIndex));
        read.numericFontColor = uint32_t(reader.Integer(kNumericFontColor, int(defaults.numericFontColor)));
        read.showLogo = reader.Bool(kInfo, defaults.showLogo);
        read.polygonSize = std::max(1, reader.Integer(kPolygonSize, defaults.polygonSize));
        read.plotColor = uint32_t(reader.Integer(kPlotColor, int(defaults.plotColor)));
        read.xStart = reader.Integer(kXStart, defaults.xStart);
        reader.Bool(kXAutoScale, defaults.xAutoScale);
        read.yStart = reader.Integer(kYStart, defaults.yStart);
        read.yStop = reader.Integer(kYStop, defaults.yStop);
        reader.Bool(kYAutoScale, defaults.yAutoScale);
        read.xLabel = reader.String(kXLabel, defaults.xLabel);
        read.yLabel = reader.String(kYLabel, defaults.yLabel);
        values = read;
        return true;
    } catch (const Failure&) {
        values = defaults;
        return false;
    }
}

bool Write(const std::string& key, const Values& v)
{
    plat::SettingsStore store;
    // The chain stops at the first false, so values after a failed write keep what the store held.
    return store.OpenKey(key, true) && store.WriteInteger(kNumericFontSize, IndexOfFontSize(v.numericFontSize)) &&
           store.WriteInteger(kNumericFontColor, int(v.numericFontColor)) && store.WriteBool(kInfo, v.showLogo) &&
           store.WriteInteger(kPolygonSize, v.polygonSize) && store.WriteInteger(kPlotColor, int(v.plotColor)) &&
           store.WriteInteger(kXStart, v.xStart) && store.WriteBool(kXAutoScale, v.xAutoScale) &&
           store.WriteInteger(kYStart, v.yStart) && store.WriteInteger(kYStop, v.yStop) &&
           store.WriteBool(kYAutoScale, v.yAutoScale) && store.WriteString(kXLabel, v.xLabel) &&
           store.WriteString(kYLabel, v.yLabel);
}

} // namespace ViewerSettings
