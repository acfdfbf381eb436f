/*
 * Records each call the program makes into public lists and answers it from fields a test sets
 * beforehand. Each hook runs before its call is recorded or answered. choosePrinter owns one
 * device at a time: it deletes the previous device on each call and at destruction, so a returned
 * pointer lasts until the next printer dialog.
 */
#include "fakedialogs.h"

#include <QPdfWriter>
#ifdef KB_FAKE_PRINTER_IS_QPRINTER
#include <QPrinter>
#endif

namespace kb {

void FakeDialogs::message(const QString &text)
{
    if (onMessage)
        onMessage(text);
    messages.append(text);
    captions.append(appTitle());
}

QString FakeDialogs::fileName(QObject *, const QString &title, const QString &, bool)
{
    if (onFileDialog)
        onFileDialog(title);
    fileTitles.append(title);
    // Answers are consumed in queue order: queuing "a.csv" then "b.csv" gives a, then b, then
    // cancels.
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QPagedPaintDevice *FakeDialogs::choosePrinter(QObject *)
{
    if (onPrinterDialog)
        onPrinterDialog();
    ++printerDialogs;
    // Freed before the printFile check, so a cancelled dialog also drops the previous device.
    delete m_printer;
    m_printer = nullptr;
    if (printFile.isEmpty())
        return nullptr;
#ifdef KB_FAKE_PRINTER_IS_QPRINTER
    // A printer set to print to a PDF file, as the printer dialog leaves it, with the
    // page a PDF writer has.
    auto *printer = new QPrinter(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(printFile);
    // Borrows the page layout of a newly made PDF writer, so both builds print on the same page.
    printer->setPageLayout(QPdfWriter(QString()).pageLayout());
    printer->setResolution(printResolution);
    m_printer = printer;
#else
    auto *writer = new QPdfWriter(printFile);
    writer->setResolution(printResolution);
    m_printer = writer;
#endif
    return m_printer;
}

bool FakeDialogs::openDocument(const QString &path)
{
    openedDocuments.append(path);
    return openDocumentResult;
}

bool FakeDialogs::startProgram(const QString &program)
{
    startedPrograms.append(program);
    // Every attempt is recorded, but only a program listed in startablePrograms succeeds.
    return startablePrograms.contains(program);
}

FakeDialogs::~FakeDialogs()
{
    delete m_printer;
}

} // namespace kb
