// The rich-text reader of terminal logs over arbitrary bytes: it ends, builds no more text than the
// bytes can carry, and what it read survives a write and a second read.

#include "fuzztargets.h"
#include "qt/rtfreader.h"
#include "qt/rtfwriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdlib>

namespace {

// Fonts need a GUI application; the fuzzer runs without a screen. It lives until the process ends:
// destroyed among the static objects it would outlive Qt's own.
void EnsureApplication()
{
    if (QGuiApplication::instance())
        return;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace

int dctfuzz::Rtf(const uint8_t* data, size_t size)
{
    EnsureApplication();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument document;
    plat::RtfReader::Read(input, document);
    DCT_FUZZ_CHECK(document.characterCount() <= int(size) + 1);
    const QTextDocument* read = &document;
    QTextDocument again;
    DCT_FUZZ_CHECK(plat::RtfReader::Read(plat::RtfWriter::Write(*read), again));
    DCT_FUZZ_CHECK(again.toPlainText() == document.toPlainText());
    return 0;
}

#ifdef DCT_LIBFUZZER
DCT_FUZZ_ENTRY(dctfuzz::Rtf)
#endif
