/*
 * Holds the fixed table of the eight Decode-page rows and turns their stored element-number
 * settings into what the page shows and what an entry writes. ShowCountsRow and ShowFlagsRow build
 * a row's text and its error and differs bits from TOemStoredValue inputs that the caller reads.
 * OemElementNumberWrites maps a parsed entry to ordered member writes below the row's prefix.
 * OemTextForm and OemAcceptedKey work together to filter typed keys by the form the text already
 * has.
 */
#include "dxr19symbologies.h"

#include "elementnumberpicker.h"
#include "parameterstate.h"

#include <algorithm>

namespace {

using Kind = ElementNumbers::TOemElementNumbers::Kind;

// Counts that are written or compared below go through this. The exceptions are zero counts in the
// flags and range branches, which stay zero.
int Normalised(std::uint8_t countType, int count)
{
    return TCodeElementNumberOemForm::NormaliseElementCount(countType, count);
}

// Error outside the limits or for a count the code does not allow, else differs from the standard.
std::uint8_t CountState(std::uint8_t countType, const TOemStoredValue& v)
{
    // Both checks can set the error bit, but the differs bit comes only when the limits hold. For
    // example, an actual of 5 within 1..20, with standard 8 and a count the code does not allow,
    // gets both bits.
    std::uint8_t state = 0;
    if (v.actual < v.minimum || v.actual > v.maximum)
        state |= StateError;
    else if (v.actual != v.standard)
        state |= StateDiffers;
    if (!TCodeElementNumberOemForm::IsElementCountValid(countType, v.actual))
        state |= StateError;
    return state;
}

} // namespace

const std::array<TDXR19Symbology, DXR19SymbologyCount>& DXR19Symbologies()
{
    // The table is built once on the first call and shared by reference. Only the EAN and UPC rows
    // give the three trailing fields, so Flags() holds for those two alone; their long counts are
    // 13 and 12.
    static const std::array<TDXR19Symbology, DXR19SymbologyCount> rows{{
        {"C2_5", "2_5", "Decode2_5Interleave", 1, 1},
        {"C39", "39", "DecodeCode39", 2, 2},
        {"EAN", "EAN", "DecodeEAN", 7, 3, "FIX_LENGTH.MODE_8", "FIX_LENGTH.MODE_13", 13},
        {"EAN_128", "EAN128", "DecodeEAN128", 8, 4},
        {"C_128", "128", "DecodeCode128", 8, 5},
        {"C93", "93", "DecodeCode93", 12, 6},
        {"UPC", "UPC", "DecodeUPC", 6, 7, "FIX_LENGTH.MODE_6", "FIX_LENGTH.MODE_12", 12},
        {"CODABAR", "Codabar", "DecodeCodabar", 11, 8},
    }};
    return rows;
}

TOemRowShown ShowCountsRow(std::uint8_t countType, const std::optional<TOemStoredValue>& lengthMode,
                           const std::vector<TOemStoredValue>& fixed, const std::vector<TOemStoredValue>& interval)
{
    TOemRowShown shown;
    // An unreadable mode yields an empty text with no bits set.
    if (!lengthMode)
        return shown;
    const TOemStoredValue& mode = *lengthMode;
    if (mode.actual < mode.minimum || mode.actual > mode.maximum)
        shown.state |= StateError;
    else if (mode.actual != mode.standard)
        shown.state |= StateDiffers;
    // Mode 2 shows FREE and ignores both groups, so their counts are never judged.
    if (mode.actual == 2) {
        shown.text = "FREE";
        return shown;
    }
    // Any mode other than 0, 1 or 2 leaves the text empty and keeps only the mode's own bits.
    if (mode.actual != 0 && mode.actual != 1)
        return shown;
    // Mode 0 lists the fixed group joined by commas, and mode 1 the interval group joined by a
    // dash. For example, fixed actuals 8, 13, 0, 0, 0 give "8,13", and interval actuals 4, 20 give
    // "4-20".
    for (const TOemStoredValue& count : mode.actual == 0 ? fixed : interval) {
        // A zero count is still judged before it is left out of the text.
        shown.state |= CountState(countType, count);
        if (count.actual == 0)
            continue;
        if (!shown.text.empty())
            shown.text += mode.actual == 0 ? "," : "-";
        shown.text += std::to_string(count.actual);
    }
    return shown;
}

TOemRowShown ShowFlagsRow(const TDXR19Symbology& row, const TOemStoredValue& shortFlag, const TOemStoredValue& longFlag)
{
    TOemRowShown shown;
    const auto flag = [&shown](const TOemStoredValue& v, const std::string& count) {
        // Only on/off truth is compared with the standard, so 1 against 2 does not differ. This
        // lambda never sets the error bit.
        if ((v.actual != 0) != (v.standard != 0))
            shown.state |= StateDiffers;
        if (v.actual == 0)
            return;
        shown.text += (shown.text.empty() ? "" : ",") + count;
    };
    flag(shortFlag, "8");
    // The short flag goes first, so EAN with both flags on shows "8,13", and with only the long
    // one on shows "13".
    flag(longFlag, std::to_string(row.longCount));
    return shown;
}

std::vector<TOemWrite> OemElementNumberWrites(const TDXR19Symbology& row,
                                              const ElementNumbers::TOemElementNumbers& entry)
{
    std::vector<TOemWrite> writes;
    // An entry of kind None writes nothing, flags rows included.
    if (entry.kind == Kind::None)
        return writes;
    const auto write = [&writes](const std::string& member, int value, bool refresh) {
        writes.push_back({member, std::to_string(value), refresh});
    };
    if (row.Flags()) {
        // Free on a flags row turns both flags on.
        if (entry.kind == Kind::Free) {
            write(row.shortFlag, 1, true);
            write(row.longFlag, 1, true);
            return writes;
        }
        // Each of the first two counts turns on the flag whose count it matches. A count that
        // matches neither 8 nor longCount writes nothing for itself.
        const int first = entry.counts[0] == 0 ? 0 : Normalised(row.countType, entry.counts[0]);
        if (first != 0) {
            if (first == 8)
                write(row.shortFlag, 1, true);
            if (first == row.longCount)
                write(row.longFlag, 1, true);
        } else {
            write(row.shortFlag, 0, true);
            write(row.longFlag, 0, true);
        }
        // An empty second count clears each flag the first count did not claim. For example, the
        // EAN entry 13 alone writes longFlag=1 from the first count, then shortFlag=0 because 13
        // is not 8.
        const int second = entry.counts[1] == 0 ? 0 : Normalised(row.countType, entry.counts[1]);
        if (second != 0) {
            if (second == 8)
                write(row.shortFlag, 1, true);
            if (second == row.longCount)
                write(row.longFlag, 1, true);
        } else {
            if (first != 8)
                write(row.shortFlag, 0, true);
            if (first != row.longCount)
                write(row.longFlag, 0, true);
        }
        return writes;
    }
    // Counts rows write their members without refresh and write LENGTH_MODE last, with refresh
    // set.
    switch (entry.kind) {
    case Kind::List:
        // All five fixed members are written, zeros included, so every stored one is replaced.
        for (int i = 0; i < 5; ++i)
            write("FIX_LENGTH.LENGTH" + std::to_string(i + 1), Normalised(row.countType, entry.counts[i]), false);
        write("LENGTH_MODE", 0, true);
        break;
    case Kind::Range: {
        int low = entry.counts[0];
        int high = entry.counts[1];
        // For example, the entry 20-4 writes LENGTH1=4 and then LENGTH2=20.
        if (low > high)
            std::swap(low, high);
        // A zero bound keeps what is stored, so a single count becomes the upper bound.
        if (low != 0)
            write("INTERVALL_LENGTH.LENGTH1", Normalised(row.countType, low), false);
        if (high != 0)
            write("INTERVALL_LENGTH.LENGTH2", Normalised(row.countType, high), false);
        write("LENGTH_MODE", 1, true);
        break;
    }
    case Kind::Free:
        write("LENGTH_MODE", 2, true);
        break;
    case Kind::None:
        break;
    }
    return writes;
}

TOemTextForm OemTextForm(const std::string& text)
{
    // The first separator decides the form: a comma beats a dash, and a dash beats F. So "4-20" is
    // a range, while "" and "12" have no form. Only an upper-case F marks free, and OemAcceptedKey
    // enters f as F.
    if (text.find(',') != std::string::npos)
        return TOemTextForm::List;
    if (text.find('-') != std::string::npos)
        return TOemTextForm::Range;
    if (text.find('F') != std::string::npos)
        return TOemTextForm::Free;
    return TOemTextForm::None;
}

char OemAcceptedKey(TOemTextForm form, char key)
{
    // Once the text has a form, only keys that keep that form are let in. A list refuses a dash,
    // and a range refuses a comma and a second dash.
    const bool digit = key >= '0' && key <= '9';
    switch (form) {
    case TOemTextForm::List:
        return digit || key == ',' ? key : 0;
    case TOemTextForm::Range:
        return digit ? key : 0;
    // After F, only E and R pass, both upper-cased, so typing f, r, e, e gives "FREE".
    case TOemTextForm::Free:
        if (key == 'E' || key == 'e')
            return 'E';
        if (key == 'R' || key == 'r')
            return 'R';
        return 0;
    case TOemTextForm::None:
        if (key == 'F' || key == 'f')
            return 'F';
        // A text with no form yet takes a digit, or whichever separator first sets its form.
        return digit || key == ',' || key == '-' ? key : 0;
    }
    return 0;
}
