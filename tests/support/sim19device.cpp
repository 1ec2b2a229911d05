/*
 * Simulates a device on a COM port that answers each framed payload from a list of named text
 * groups. It supports echoes, a list of the groups, reads and writes of single groups, an
 * external-memory query and a version query. Tests can silence chosen payloads, put noise before
 * an answer and replace any canned answer. Every setter, getter and the answer handler lock
 * mutex_, and the handler is bound to the line in the constructor.
 */
#include "sim19device.h"

#include <algorithm>

namespace testsupport {

// The order of the groups matters: the built-in group list names them in this order, and a lookup
// whose matches tie keeps the earlier group.
Sim19Device::Groups Sim19Device::DefaultGroups()
{
    Groups groups = {
        {"COa", "LE04 06 08 10 12K1R3"},
        {"COb", "LI02 20K0R2"},
        {"COc", "LFK1R1"},
        {"COd", "LM03K0R1"},
        {"COe", "LE01 02 03 04 05K1R4"},
        {"COf", "LI04 40K1R2"},
        {"COi", "LFK0R3"},
        {"COj", "LE13 00 00 00 00K1R2"},
        {"COq", "LI01 99K0R1"},
        {"COn", "LE06 07 08 09 10K1R2C1A1B2C3D4E5F6"},
        {"GN", "05"},
        {"BT", "4"},
        {"LK", "S:M12T01500"},
        {"RK", "HA12345678F31FN07"},
        {"CV", "C05HELLOD00IxJa"},
        {"TF", "HCCNX1200SCAIN00TTTMG00L010200M0300"},
        {"ES", "S0102030400"},
        {"TS", "S0500"},
        {"BG", "0000"},
    };
    // Adds seven numbered output groups. For example, i = 3 adds "O3" with "P0300D00103W00053I1",
    // where the last digit is i % 2.
    for (int i = 1; i <= 7; ++i) {
        std::string n = std::to_string(i);
        groups.push_back({"O" + n, "P0" + n + "00D0010" + n + "W0005" + n + "I" + std::to_string(i % 2)});
    }
    groups.push_back({"FO", "P+01234Z+1000-0200+0000-0001"});
    groups.push_back({"CN", "N0000123456H0000ABCD12345678B0A0B0C0D"});
    groups.push_back({"SC", "A05 06 07F00FF1234"});
    // The groups of the values the graphical form edits, holding the standard values.
    const Groups form = {
        {"DA", "A13E0FN001X001P000D000F00008Q050S001C001M001"},
        {"SY1", "Z000G020B001C000000000000000M002002002002002"},
        {"SY2", "B001S000C000O000"},
        {"SY3", "D000A000"},
        {"SY4", "D000O000F000000000029029029"},
        {"SY5", "D000O000"},
        {"SY6", "D000O000"},
        {"SY7", "D000A000"},
        {"SY8", "I000S000B001"},
        {"HE", "M000000000000000000000000000000C002000000000000000000000000000F000000000000000000000000000000"},
        {"SE", "M000000000000000000000000000000C059000000000000000000000000000F000000000000000000000000000000"},
        {"TE", "M000000000000000000000000000000C013010000000000000000000000000F000000000000000000000000000000"},
        {"OG", "B000L000F048E007O001S000T000I00006R000N000"},
        {"OX", "M0000000000000000000000000000000000000000E4E4F524541440000000000000000000000000000T54455354000000000000"
               "00000000000000000000"},
        {"OF", "A00L000000000000000000000R06506600000000000000000000000000000000000000000000000000000000000000000000000"
               "0000000"},
        {"OL", "L000000000000000000000000000000"},
        {"FT", "S001T00100D000A000V008"},
        {"FA", "T001002003004005006007008001002003004005006007008001002003004005006007008001002003004005006007008"},
        {"FD", "A00600B00800C01000D01200E01400F01600G01800H02000M020020020020020020020020N010010010010010010010010X0900"
               "90090090090090090090"},
        {"AF",
         "R001F01000L00400U02200S-030T+030O-015P+015Y00000Z01000V00000W00800D010H020N00050X00200A000Q000M001K004"},
        {"DV", "A+00000B+00015G+00000O+00000X+00000Y+00000Z+01200"},
        {"CT", "M001A002R000D003F00100T00300"},
        {"HI", "H000T00050S000D000Q000P001A002000B002000X013010Y013000K006N021R003M001"},
        {"RC", "A00F00T002002I000000000000000000000000000000000000000000000000000000000000J0000000000000000000000000000"
               "00000000000000000000000000000000"},
        {"SW", "F001002005I00D00010R000000L050050N00"},
        {"SN", "D000F000T000U000I000L00100M001X00050O00500B01000"},
        {"OM", "M002A000P+000F00010T000S050050B-020C+020D001002"},
    };
    // The form groups are appended after the others, so they come last in the built-in group list.
    groups.insert(groups.end(), form.begin(), form.end());
    return groups;
}

// groups_ is filled in the initializer list, so it already holds the default groups when the
// handler is installed.
Sim19Device::Sim19Device(unsigned comPort, const SimFraming& framing) : groups_(DefaultGroups()), line_(framing)
{
    line_.BindCom(comPort);
    line_.SetHandler([this](const std::string& payload) { return Answer(payload); });
}

void Sim19Device::SetGroups(const Groups& groups)
{
    std::lock_guard lock(mutex_);
    groups_ = groups;
}

std::string Sim19Device::GroupText(const std::string& group) const
{
    std::lock_guard lock(mutex_);
    // Returns the text of the first group with exactly this name, or an empty string if there is
    // none.
    for (const auto& [name, text] : groups_)
        if (name == group)
            return text;
    return std::string();
}

void Sim19Device::SetGroupListAnswer(const std::string& answer)
{
    std::lock_guard lock(mutex_);
    listAnswer_ = answer;
}

void Sim19Device::SetExternalMemoryAnswer(const std::string& answer)
{
    std::lock_guard lock(mutex_);
    externalAnswer_ = answer;
}

void Sim19Device::SetVersionAnswer(const std::string& answer)
{
    std::lock_guard lock(mutex_);
    versionAnswer_ = answer;
}

void Sim19Device::SetSilentOn(const std::string& payload)
{
    std::lock_guard lock(mutex_);
    silent_.push_back(payload);
}

void Sim19Device::SetNoiseBefore(const std::string& payload, const std::string& noise)
{
    std::lock_guard lock(mutex_);
    // A payload gets at most one noise string; a second call replaces the first.
    noise_[payload] = noise;
}

std::vector<std::string> Sim19Device::GroupsWritten() const
{
    std::lock_guard lock(mutex_);
    return written_;
}

std::vector<std::string> Sim19Device::Answer(const std::string& payload)
{
    std::lock_guard lock(mutex_);
    // Silence is checked first and overrides everything, including noise set for the same payload.
    if (std::find(silent_.begin(), silent_.end(), payload) != silent_.end())
        return {};
    std::vector<std::string> answers;
    // Noise goes out as its own string ahead of the real answer; it is also sent when the payload
    // matches no branch below, and that fallback returns nothing.
    if (auto noise = noise_.find(payload); noise != noise_.end())
        answers.push_back(noise->second);

    // Returns the group with the longest name the text starts with. Only a strictly longer match
    // replaces the current one, so on equal length the earlier group wins.
    auto group = [&](const std::string& text) {
        // The longest group name the text begins with ("COa" before "CO...").
        auto best = groups_.end();
        for (auto it = groups_.begin(); it != groups_.end(); ++it)
            if (text.compare(0, it->first.size(), it->first) == 0 &&
                (best == groups_.end() || it->first.size() > best->first.size()))
                best = it;
        return best;
    };

    // These payloads are echoed back unchanged.
    if (payload == "11" || payload == "13" || payload == "18" || payload == "3EEW" || payload == "8EXT_W") {
        answers.push_back(payload);
    } else if (payload == "3?AP") {
        std::string list = listAnswer_;
        // When no list answer is set, it is built from the groups: with COa and COb, for example,
        // it would be "3APCOa,COb".
        if (list.empty()) {
            list = "3AP";
            for (size_t i = 0; i < groups_.size(); ++i)
                list += (i ? "," : "") + groups_[i].first;
        }
        answers.push_back(list);
    } else if (payload.rfind("3?", 0) == 0) {
        auto it = group(payload.substr(2));
        // A read must name a group exactly: "3?COa" gets "3COa" followed by the group's text,
        // while "3?COax" gets no answer.
        if (it == groups_.end() || it->first.size() != payload.size() - 2)
            return {};
        answers.push_back("3" + it->first + it->second);
    } else if (payload.rfind("3", 0) == 0) {
        // Any other payload starting with "3" is a write, which is why the "3?" branches and
        // "3EEW" must be tested first. The text after the longest matching name replaces the
        // group's text. For example, "3BT7" sets BT to "7", records BT as written and answers
        // "3BT".
        auto it = group(payload.substr(1));
        if (it == groups_.end())
            return {};
        it->second = payload.substr(1 + it->first.size());
        written_.push_back(it->first);
        answers.push_back("3" + it->first);
    } else if (payload == "8?PS") {
        // With no external-memory answer set, the query goes unanswered.
        if (externalAnswer_.empty())
            return {};
        answers.push_back(externalAnswer_);
    } else if (payload == "V") {
        // The version answer is sent as it currently stands, even when it is empty.
        answers.push_back(versionAnswer_);
    } else {
        // Payloads outside these forms get no answer and no noise.
        return {};
    }
    return answers;
}

} // namespace testsupport
