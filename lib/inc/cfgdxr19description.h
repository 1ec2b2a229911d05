#pragma once

// The DXR 19's command groups are described in an XML file. A parse looks for one group, the
// wanted group, and captures it with every element nested in it as one marker text:
//   "#CMD_GRP#" name "#" {attr "=" value "#"}  then per nested start tag  "#ATR#" name "#" {attr "=" value "#"}
// The conversions read the attribute values from that text with GetDescriptionAttribute.
//
// The file is parsed once and indexed for every element name; the index is shared by all readers
// until the file changes, so each command group of a transfer costs a look-up, not a parse.
//
// The capture is not emptied before a parse: a wanted group the file lacks leaves the previous
// capture in place, so callers check that the capture names the group they asked for.

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

class CfgDXR19Description {
public:
    // The description file of the program, Windows-style below the data root.
    static constexpr const char* descriptionPath = ".\\cfg_data\\dxr19\\dxr19.xml";

    // The reader the device transfers share; one parse runs at a time.
    static CfgDXR19Description& Process();

    void SetWantedGroup(const std::string& group) { wantedGroup_ = group; }
    const std::string& GetWantedGroup() const { return wantedGroup_; }
    const std::string& GetCapture() const { return capture_; }
    bool IsCapturing() const { return capturing_; }
    // The error line ("<expat text> at line <n>") of the parse the last load used; empty when the
    // file was accepted.
    const std::vector<std::string>& GetErrors() const { return errors_; }

    // The wanted group from the file (path resolved below the data root, any case), parsed when
    // it was not parsed before or has changed since. False when it cannot be opened or the parser
    // refused it; the error also goes to stderr when the file is parsed.
    bool LoadCommandGroupDescription(const std::string& path);
    // The same from a stream, parsed each time.
    bool LoadCommandGroupDescription(std::istream& in);

    // Every element name's capture, as the parse found it.
    class Index;

    // The expat handlers; the user data is the index being built.
    static void OnCommandGroupElementStart(void* userData, const char* name, const char** attributes);
    static void OnCommandGroupElementEnd(void* userData, const char* name);

private:
    static std::shared_ptr<const Index> Parse(std::istream& in);
    bool Apply(const Index& index);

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
