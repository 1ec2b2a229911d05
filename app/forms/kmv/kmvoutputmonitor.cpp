/*
 * Sums an SSI telegram's bits from the output modules' button pictures. Pictures 11 and 15 to 19
 * are positions taking the output length; 12 to 14 and 20 are flags taking one bit; any other
 * takes none. The painter walks the modules from the first, numbering bits down from the
 * telegram's total, and shows any number above KMVTelegramBits in red. Its boxes advance by the
 * same box and gap widths that KMVMonitorWidth adds up.
 */
#include "kmvoutputmonitor.h"

#include "logicdrawing.h"
#include "qt/imagelist.h"

namespace {

constexpr int Icon = 25;
constexpr int PositionBox = Icon + 50;
constexpr int FlagBox = Icon + 6;
constexpr int BoxGap = 10;
constexpr int Margin = 20;
constexpr int First = 25;
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);

// The pictures of the table's position functions.
bool IsPosition(int picture)
{
    return picture == 11 || (picture >= 15 && picture <= 19);
}

// The pictures of the table's one-bit functions.
bool IsFlag(int picture)
{
    return (picture >= 12 && picture <= 14) || picture == 20;
}

QColor BitColour(int n)
{
    // Numbers above 80 are red: those bits fall outside the telegram.
    return n > KMVTelegramBits ? Red : Green;
}

} // namespace

const std::array<TKMVOutputFunction, 11> KMVOutputFunctions{{{0, "none", 0, false},
                                                             {128, "output_position", 11, true},
                                                             {129, "error_state", 12, false},
                                                             {130, "band_error", 13, false},
                                                             {131, "data_state", 14, false},
                                                             {132, "min_position", 15, true},
                                                             {133, "max_position", 16, true},
                                                             {134, "limit1", 17, true},
                                                             {135, "limit2", 18, true},
                                                             {136, "hold_position", 19, true},
                                                             {137, "polling_state", 20, false}}};

// Searches the table in order; code 0 finds the none entry.
const TKMVOutputFunction* KMVOutputFunctionOfCode(std::int64_t code)
{
    for (const TKMVOutputFunction& f : KMVOutputFunctions)
        if (f.code == code)
            return &f;
    return nullptr;
}

int KMVModuleBits(int picture, int outputLength)
{
    return IsPosition(picture) ? outputLength : IsFlag(picture) ? 1 : 0;
}

int KMVChosenFunctionCode(int code, int telegramBits, int presentBits, int outputLength)
{
    const TKMVOutputFunction* f = KMVOutputFunctionOfCode(code);
    // An unknown function and none both write 0.
    if (!f || code == 0)
        return 0;
    // The telegram's bits, minus the module's present bits, plus the new function's. E.g. 70 bits
    // with a flag there and a 24-bit position chosen gives 70 - 1 + 24 = 93, over 80, so 0 is
    // written.
    const std::int64_t bits = std::int64_t{telegramBits} - presentBits + (f->position ? std::int64_t{outputLength} : 1);
    return bits > KMVTelegramBits ? 0 : code;
}

int KMVTelegramBitCount(const TKMVMonitorInput& in)
{
    int total = 0;
    for (int picture : in.pictures)
        total += KMVModuleBits(picture, in.outputLength);
    return total;
}

int KMVMonitorWidth(const TKMVMonitorInput& in)
{
    int width = 0;
    for (int picture : in.pictures)
        if (IsPosition(picture) || IsFlag(picture))
            width += (IsPosition(picture) ? PositionBox : FlagBox) + BoxGap;
    return width + Margin;
}

void PaintKMVOutputMonitor(plat::Canvas& canvas, const TKMVMonitorInput& in)
{
    canvas.brush = {in.background, plat::BrushStyle::Solid};
    SetPen(canvas, Qt::black);
    canvas.fontColor = Qt::black;
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    canvas.TextOut(5, Icon + 20, QStringLiteral("Bit"));
    const auto icon = [&](int x, int picture) {
        if (in.icons)
            in.icons->Draw(canvas, x, 12, picture, in.background);
    };
    int x = First;
    // Numbering starts at the telegram's total and counts down, so module 1 holds the highest
    // bits.
    int n = KMVTelegramBitCount(in);
    for (int picture : in.pictures) {
        if (IsFlag(picture)) {
            canvas.Rectangle(x, 9, x + FlagBox, Icon + 15);
            icon(x + 3, picture);
            canvas.fontColor = BitColour(n);
            // Takes about 6 pixels per digit to centre the number in the flag box.
            const int t = n < 10 ? 6 : n < 100 ? 12 : 18;
            canvas.TextOut(x + (FlagBox - t) / 2, Icon + 20, QString::number(n));
            canvas.fontColor = Qt::black;
            n -= 1;
            x += Icon + 16;
        } else if (IsPosition(picture)) {
            canvas.Rectangle(x, 9, x + PositionBox, Icon + 15);
            icon(x + 25, picture);
            canvas.fontColor = BitColour(n);
            // The box spans 2 to the n down to 2 to the 0.
            canvas.TextOut(x + 6, Icon, QStringLiteral("2"));
            canvas.TextOut(x + 13, Icon - 5, QStringLiteral("n"));
            canvas.TextOut(x, Icon + 20, QString::number(n));
            // A position box shows its highest bit on the left and, after the output length is
            // taken off, its lowest on the right. E.g. n 80 with length 24 shows 80 and 57.
            n -= in.outputLength;
            canvas.TextOut(x + Icon + 40, Icon + 20, QString::number(n + 1));
            canvas.fontColor = Qt::black;
            x += Icon + 60;
            canvas.TextOut(x - 28, Icon, QStringLiteral("2"));
            canvas.TextOut(x - 21, Icon - 5, QStringLiteral("o"));
        }
    }
}
