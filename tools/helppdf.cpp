// helppdf <source.md> <document.pdf>: typesets a help document written as Markdown (UTF-8) into an
// A4 PDF. The build makes the manuals and read-me documents below HelpFiles with it.

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: helppdf <source.md> <document.pdf>\n");
        return 2;
    }
    // Fonts need a GUI application; no screen is needed for a PDF.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "helppdf: %s: cannot be read\n", argv[1]);
        return 1;
    }
    QTextDocument document;
    document.setDefaultFont(QFont("DejaVu Sans", 10));
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    writer.setTitle(document.firstBlock().text());
    writer.setCreator("helppdf");
    document.print(&writer);
    QFile written(QString::fromLocal8Bit(argv[2]));
    if (!written.exists() || written.size() == 0) {
        std::fprintf(stderr, "helppdf: %s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
