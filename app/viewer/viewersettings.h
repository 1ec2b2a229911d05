#pragma once

// The position viewer's settings under the viewer key of the edition. Both the viewer and its
// options dialog read them; a value missing when it is read is written with the reader's default.

#include "qt/settingsstore.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ViewerSettings {

// Value names under the viewer key, in the order they are read and written.
constexpr const char* kNumericFontSize = "NumericFontSize";
constexpr const char* kNumericFontColor = "NumericFontColor";
constexpr const char* kInfo = "Info";
constexpr const char* kPolygonSize = "GraphikPoligonSize";
constexpr const char* kPlotColor = "GraphikPlotColor";
constexpr const char* kXStart = "GraphikXStart";
constexpr const char* kXAutoScale = "GraphikXAutoscale";
constexpr const char* kYStart = "GraphikYStart";
constexpr const char* kYStop = "GraphikYStop";
constexpr const char* kYAutoScale = "GraphikYAutoscale";
constexpr const char* kXLabel = "GraphikXLabel";
constexpr const char* kYLabel = "GraphikYLabel";

// The font sizes that "NumericFontSize" indexes; any other index means 10 points.
int FontSizeOfIndex(int index);
// Back again: a size outside the table gives index 1 (10 points).
int IndexOfFontSize(int points);

// What the viewer works with; the initial values are its defaults.
struct Values {
    int numericFontSize = 10; // points
    uint32_t numericFontColor = 255;
    bool showLogo = false;
    int polygonSize = 100;
    uint32_t plotColor = 255;
    int xStart = 0;
    bool xAutoScale = false;
    int yStart = 0;
    int yStop = 1000000;
    bool yAutoScale = false;
    std::string xLabel = "Measurements";
    std::string yLabel = "mm";
};

// The viewer's reading: every value in order, missing ones written with the defaults above. The
// autoscale values are written when missing but never taken: both axes stay without autoscale mode.
// A polygon size below 1 counts as 1. On any failure (a value of the wrong type, a key or value that
// cannot be written) every member keeps its default and false is returned.
bool Read(const std::string& key, Values& values);
// All twelve values, the font size as its index. False when a write failed.
bool Write(const std::string& key, const Values& values);

// Thrown by the reader below for a value of the wrong type or a failed write.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opens the key (created when missing) and hands out values: a stored one as it is, a missing one as
// the given default, which is written under its name at once.
class DefaultingReader {
public:
    explicit DefaultingReader(const std::string& key);

    int Integer(const char* name, int fallback);
    bool Bool(const char* name, bool fallback);
    std::string String(const char* name, const std::string& fallback);

private:
    template <typename T, typename ReadFn, typename WriteFn>
    T Value(const char* name, const T& fallback, ReadFn read, WriteFn write);

    plat::SettingsStore store_;
};

} // namespace ViewerSettings
