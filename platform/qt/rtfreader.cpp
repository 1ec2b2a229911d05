/*
 * Parses RTF in one pass. Run splits the bytes into groups, control words, control symbols and
 * plain bytes. Word updates a State that is pushed at every '{' and popped at '}'. Char sends each
 * character, by the state's destination, into the font table, the colour table, nowhere, or the
 * pending text run. Characters gathered under one State form a single run, which Flush inserts
 * with its format when the state changes, at paragraph ends and at the end of input.
 */
#include "qt/rtfreader.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>

#include <cctype>
#include <vector>

namespace plat {

namespace {

// Where characters go: body text, the font or colour table being read, or nowhere.
enum class Destination { Text, FontTable, ColorTable, Skip };

struct State {
    Destination dest = Destination::Text;
    bool bold = false, italic = false, underline = false, strike = false;
    // A font of -1 means no \f was seen, so Format falls back to \deff. Colour 0 is the automatic
    // colour and sets no foreground.
    int font = -1;
    int color = 0;
    // Size in half points as \fs gives it, so 24 is 12 points.
    int halfPoints = 24;
    int uc = 1;
    // Compared to decide whether a character still belongs to the pending run.
    bool operator==(const State&) const = default;
};

class Parser {
public:
    Parser(const QByteArray& in, QTextDocument& doc) : in_(in), cursor_(&doc) {}

    bool Run();

private:
    void Flush();
    void Char(QChar c);
    void Word(const QByteArray& word, bool hasParam, int param);
    QTextCharFormat Format(const State& s) const;

    const QByteArray& in_;
    qsizetype pos_ = 0;
    QTextCursor cursor_;
    std::vector<State> stack_;
    State state_;
    // The state under which the pending characters were gathered.
    State pendingState_;
    QString pending_;
    std::vector<QString> fonts_;
    int fontEntry_ = 0;
    QString fontName_;
    // Starts with one entry, so colour index 0 stays the automatic colour even without a colour
    // table.
    std::vector<QColor> colors_{QColor()};
    int red_ = 0, green_ = 0, blue_ = 0;
    int defaultFont_ = 0;
    int skipChars_ = 0;
    bool ok_ = true;
};

QTextCharFormat Parser::Format(const State& s) const
{
    QTextCharFormat f;
    const int font = s.font >= 0 ? s.font : defaultFont_;
    // Unknown, negative or empty font entries leave the family unset.
    if (font >= 0 && font < int(fonts_.size()) && !fonts_[std::size_t(font)].isEmpty())
        f.setFontFamilies(QStringList{fonts_[std::size_t(font)]});
    // \fs21 gives 10.5 points.
    f.setFontPointSize(s.halfPoints / 2.0);
    if (s.color > 0 && s.color < int(colors_.size()))
        f.setForeground(colors_[std::size_t(s.color)]);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    f.setFontStrikeOut(s.strike);
    return f;
}

void Parser::Flush()
{
    if (!pending_.isEmpty())
        cursor_.insertText(pending_, Format(pendingState_));
    pending_.clear();
}

void Parser::Char(QChar c)
{
    if (skipChars_ > 0) {
        --skipChars_;
        return;
    }
    switch (state_.dest) {
    case Destination::Skip:
        return;
    case Destination::FontTable:
        if (c == QLatin1Char(';')) {
            // Entries are stored at their own \f number, up to 4095. Gaps left by the resize hold
            // empty names, which Format ignores.
            if (fontEntry_ >= 0 && fontEntry_ < 4096) {
                if (int(fonts_.size()) <= fontEntry_)
                    fonts_.resize(std::size_t(fontEntry_) + 1);
                fonts_[std::size_t(fontEntry_)] = fontName_.trimmed();
            }
            fontName_.clear();
        } else {
            fontName_ += c;
        }
        return;
    case Destination::ColorTable:
        if (c == QLatin1Char(';')) {
            // Each ';' closes one colour from the components seen since the last one. Missing
            // components are 0, and each component is masked to 0..255.
            if (colors_.size() < 4096)
                colors_.emplace_back(red_ & 0xFF, green_ & 0xFF, blue_ & 0xFF);
            red_ = green_ = blue_ = 0;
        }
        return;
    case Destination::Text:
        // A formatting change ends the run first, so earlier characters keep the format they were
        // gathered under.
        if (!(state_ == pendingState_))
            Flush();
        pendingState_ = state_;
        pending_ += c;
        return;
    }
}

void Parser::Word(const QByteArray& word, bool hasParam, int param)
{
    // A toggle turns on with no parameter or a nonzero one: \b and \b1 set bold, and \b0 clears
    // it.
    const bool on = !hasParam || param != 0;
    if (state_.dest == Destination::ColorTable) {
        if (word == "red")
            red_ = param;
        else if (word == "green")
            green_ = param;
        else if (word == "blue")
            blue_ = param;
        return;
    }
    if (state_.dest == Destination::FontTable) {
        if (word == "f") {
            fontEntry_ = param;
            fontName_.clear();
        }
        return;
    }
    if (state_.dest == Destination::Skip)
        return;
    if (word == "fonttbl") {
        state_.dest = Destination::FontTable;
    } else if (word == "colortbl") {
        state_.dest = Destination::ColorTable;
        // The first entry is the automatic colour, ended by the first ';'.
        colors_.clear();
    } else if (word == "stylesheet" || word == "info" || word == "pict" || word == "header" || word == "footer" ||
               word == "object" || word == "fldinst" || word == "footnote" || word == "headerl" || word == "headerr" ||
               word == "footerl" || word == "footerr") {
        state_.dest = Destination::Skip;
    } else if (word == "par" || word == "sect" || word == "page") {
        Flush();
        cursor_.insertBlock();
    } else if (word == "line") {
        Char(QChar::LineSeparator);
    } else if (word == "tab") {
        Char(QLatin1Char('\t'));
    } else if (word == "plain") {
        const State keep = state_;
        state_ = State{};
        state_.dest = keep.dest;
        state_.uc = keep.uc;
    } else if (word == "b") {
        state_.bold = on;
    } else if (word == "i") {
        state_.italic = on;
    } else if (word == "ul") {
        state_.underline = on;
    } else if (word == "ulnone") {
        state_.underline = false;
    } else if (word == "strike") {
        state_.strike = on;
    } else if (word == "fs") {
        // Sizes outside 1..3999 half points are ignored.
        if (hasParam && param > 0 && param < 4000)
            state_.halfPoints = param;
    } else if (word == "f") {
        state_.font = param;
    } else if (word == "deff") {
        defaultFont_ = param;
    } else if (word == "cf") {
        state_.color = param;
    } else if (word == "uc") {
        // Clamped to 0..8 fallback characters.
        state_.uc = std::max(0, std::min(param, 8));
    } else if (word == "u") {
        Char(QChar(char16_t(param < 0 ? param + 65536 : param)));
        skipChars_ = state_.uc;
    }
}

bool Parser::Run()
{
    int skipDepth = 0; // > 0 while inside a group that is too deep
    while (pos_ < in_.size()) {
        const char c = in_[pos_++];
        if (c == '{') {
            // Beyond kMaxDepth, the group and everything nested in it is skipped by counting
            // braces, and the input counts as malformed.
            if (skipDepth > 0 || int(stack_.size()) >= RtfReader::kMaxDepth) {
                ++skipDepth;
                ok_ = false;
                continue;
            }
            stack_.push_back(state_);
            skipChars_ = 0;
        } else if (c == '}') {
            if (skipDepth > 0) {
                --skipDepth;
                continue;
            }
            // An unmatched '}' is ignored.
            if (stack_.empty()) {
                ok_ = false;
                continue;
            }
            // A font name whose group closes before its ';' is still stored.
            if (state_.dest == Destination::FontTable && !fontName_.trimmed().isEmpty())
                Char(QLatin1Char(';'));
            state_ = stack_.back();
            stack_.pop_back();
            skipChars_ = 0;
        } else if (skipDepth > 0) {
            continue;
        } else if (c == '\\') {
            if (pos_ >= in_.size()) {
                ok_ = false;
                break;
            }
            const char n = in_[pos_];
            if (std::isalpha(static_cast<unsigned char>(n))) {
                QByteArray word;
                // Control words are cut at 32 letters, and any further letters are read as text.
                while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])) && word.size() < 32)
                    word += in_[pos_++];
                bool hasParam = false, negative = false;
                long long param = 0;
                if (pos_ < in_.size() && in_[pos_] == '-') {
                    negative = true;
                    ++pos_;
                }
                while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
                    hasParam = true;
                    // The value stops growing once it reaches 1000000, so long digit runs cannot
                    // overflow; the digits are still consumed.
                    if (param < 1000000)
                        param = param * 10 + (in_[pos_] - '0');
                    ++pos_;
                }
                // One space after a control word is its delimiter, not text.
                if (pos_ < in_.size() && in_[pos_] == ' ')
                    ++pos_;
                Word(word, hasParam, int(negative ? -param : param));
            } else {
                ++pos_;
                if (n == '\\' || n == '{' || n == '}') {
                    Char(QLatin1Char(n));
                } else if (n == '\'') {
                    bool hexOk = false;
                    // \'hh takes exactly two hex digits as a Latin-1 character, so \'e9 gives é.
                    const int value = pos_ + 2 <= in_.size() ? in_.mid(pos_, 2).toInt(&hexOk, 16) : 0;
                    if (hexOk) {
                        pos_ += 2;
                        Char(QChar(char16_t(value)));
                    } else {
                        // A cut or broken escape: its digits are dropped.
                        while (pos_ < in_.size() && std::isxdigit(static_cast<unsigned char>(in_[pos_])))
                            ++pos_;
                        ok_ = false;
                    }
                } else if (n == '*') {
                    // An ignorable destination: everything up to the end of its group.
                    state_.dest = Destination::Skip;
                } else if (n == '~') {
                    Char(QChar::Nbsp);
                } else if (n == '\n' || n == '\r') {
                    // A backslash before a line end is a paragraph break. Other control symbols
                    // are dropped.
                    Word("par", false, 0);
                }
            }
        } else if (c == '\r' || c == '\n') {
            // Bare line ends are not text in RTF.
            continue;
        } else {
            // Any other byte is taken as Latin-1.
            Char(QChar(char16_t(static_cast<unsigned char>(c))));
        }
    }
    Flush();
    // True only when nothing was malformed and every group, skipped or not, was closed.
    return ok_ && stack_.empty() && skipDepth == 0;
}

} // namespace

bool RtfReader::Read(const QByteArray& rtf, QTextDocument& document)
{
    document.clear();
    // The header may follow leading white space within the first 16 bytes.
    const QByteArray head = rtf.left(16).trimmed();
    if (!head.startsWith("{\\rtf")) {
        QTextCursor(&document).insertText(QString::fromLatin1(rtf));
        return false;
    }
    Parser parser(rtf, document);
    return parser.Run();
}

} // namespace plat
