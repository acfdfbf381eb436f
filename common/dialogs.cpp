/*
 * Sends every message box and dialog to the installed Dialogs, or to a console fallback that
 * prints messages to standard error and answers each dialog with a cancel. Each live PressShow
 * registers itself in a shared list. Before a message box or file dialog comes up, every
 * registered show runs so the box stands over the press's latest state. Each call that waits on
 * the user holds a UserWait, so depth() counts nested waits. trapped turns any exception into an
 * error box.
 */
#include "dialogs.h"

#include <QFileInfo>
#include <QVector>

#include <cstdio>

namespace kb {

namespace {
QString g_title = QStringLiteral("Kembrel");

// Without a window system (tools, tests that install nothing) messages go to
// standard error and every dialog answers a cancel.
class ConsoleDialogs : public Dialogs
{
public:
    void message(const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    QString fileName(QObject *, const QString &, const QString &, bool) override { return QString(); }
    QPagedPaintDevice *choosePrinter(QObject *) override { return nullptr; }
    bool openDocument(const QString &) override { return false; }
    bool startProgram(const QString &) override { return false; }
};
// What dialogs() returns while no implementation is installed.
ConsoleDialogs g_recorder;
Dialogs *g_dialogs = nullptr;
QVector<PressShow *> g_presses;
bool g_showing = false;
int g_waits = 0;
} // namespace

UserWait::UserWait()
{
    ++g_waits;
}

UserWait::~UserWait()
{
    --g_waits;
}

int UserWait::depth()
{
    return g_waits;
}

PressShow::PressShow(std::function<void()> show) : m_show(std::move(show))
{
    g_presses.append(this);
}

PressShow::~PressShow()
{
    g_presses.removeOne(this);
}

void showPressesUnderWay()
{
    // g_showing stops re-entry: a show that itself raises a message returns here instead of
    // running every show again.
    if (g_showing || g_presses.isEmpty())
        return;
    g_showing = true;
    // A copy: nothing a show does may move the list under the loop.
    const QVector<PressShow *> presses = g_presses;
    // The list is in construction order, so an outer press, made before the one nested in it,
    // shows first.
    for (PressShow *press : presses) {
        try {
            press->m_show();
        } catch (...) {
            // What could not be shown stays as it stood; the box must still come.
        }
    }
    g_showing = false;
}

void message(const QString &text)
{
    showPressesUnderWay();
    // The wait spans the whole box, so depth() is at least 1 while the box is up.
    const UserWait wait;
    dialogs().message(text);
}

QString appTitle()
{
    return g_title;
}

void setAppTitle(const QString &title)
{
    g_title = title;
}

Dialogs &dialogs()
{
    return g_dialogs ? *g_dialogs : g_recorder;
}

void setDialogs(Dialogs *d)
{
    g_dialogs = d;
}

QString chooseFile(QObject *window, const QString &title, const QString &filter, bool forSaving, const QString &defaultSuffix)
{
    showPressesUnderWay();
    QString path;
    {
        // Scoped to the dialog alone: the suffix below is added after the wait has ended.
        const UserWait wait;
        path = dialogs().fileName(window, title, filter, forSaving);
    }
    // For example, "report" with suffix "csv" becomes "report.csv", while "report.txt" stays as
    // typed. An empty path is a cancel and stays empty.
    if (!path.isEmpty() && !defaultSuffix.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + defaultSuffix;
    return path;
}

QPagedPaintDevice *choosePrinter(QObject *window)
{
    const UserWait wait;
    return dialogs().choosePrinter(window);
}

QString errorText(const QString &tag)
{
    return QStringLiteral("エラーが発生しました。") + tag;
}

void errorBox(const QString &tag)
{
    message(errorText(tag));
}

bool trapped(const QString &tag, const std::function<void()> &procedure)
{
    try {
        procedure();
        return true;
    } catch (...) {
        errorBox(tag);
        return false;
    }
}

} // namespace kb
