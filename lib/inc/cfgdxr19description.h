#pragma once

// The DXR 19's command groups are described in an XML file. One parse looks for one group, the
// wanted group, and captures it with every element nested in it as one marker text:
//   "#CMD_GRP#" name "#" {attr "=" value "#"}  then per nested start tag  "#ATR#" name "#" {attr "=" value "#"}
// The conversions read the attribute values from that text with GetDescriptionAttribute.
//
// The capture is not emptied before a parse: a wanted group the file lacks leaves the previous
// capture in place, so callers check that the capture names the group they asked for.

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

class CfgDXR19Description {
public:
    // The description file of the program, Windows-style below the data root.
    static constexpr const char* descriptionPath = ".\\cfg_data\\dxr19\\dxr19.xml";
    static constexpr size_t chunkSize = 512;

    // The reader the device transfers share; one parse runs at a time.
    static CfgDXR19Description& Process();

    void SetWantedGroup(const std::string& group) { wantedGroup_ = group; }
    const std::string& GetWantedGroup() const { return wantedGroup_; }
    const std::string& GetCapture() const { return capture_; }
    bool IsCapturing() const { return capturing_; }
    // The error lines ("<expat text> at line <n>") of the last parse, one per refused chunk.
    const std::vector<std::string>& GetErrors() const { return errors_; }

    // Parses the whole file (path resolved below the data root, any case) in chunks of 512 bytes.
    // False when it cannot be opened or a chunk is refused; the errors also go to stderr.
    bool LoadCommandGroupDescription(const std::string& path);
    bool LoadCommandGroupDescription(std::istream& in);

    // The expat handlers; the user data is the reader.
    static void OnCommandGroupElementStart(void* userData, const char* name, const char** attributes);
    static void OnCommandGroupElementEnd(void* userData, const char* name);

private:
    void AppendAttributes(const char** attributes);

    std::string wantedGroup_;
    std::string capture_;
    bool capturing_ = false;
    std::vector<std::string> errors_;
};

// The hexadecimal value after the first "<name>=" marker of a capture or element text, -1 when
// the marker is absent or no hexadecimal digit follows. A marker counts only at the start of the
// text or right after a '#', so "a=" never matches inside another attribute's name. Values that
// do not fit 31 bits stay at the largest one.
int32_t GetDescriptionAttribute(const std::string& text, const std::string& marker, const std::string& endMarker = "#");
