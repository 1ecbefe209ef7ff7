/*
 * Lays a report out once, then gives the result either to the installed hook or to a modal print
 * preview. Both ways return to ShowReport, which then terminates the report.
 */
#include "common/report/Preview.h"

#include "common/report/Painter.h"
#include "common/session/Clock.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace kevra::report {

namespace {

PreviewHook &hook()
{
    static PreviewHook installed;
    return installed;
}

void showPreviewDialog(const Layout &layout, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, layout);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(layout.caption);
    if (layout.maximised)
        dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    else if (const QScreen *screen = dialog.screen())
        dialog.resize(screen->availableGeometry().size() * 0.8);
    // The dialog can ask for painting more than once, and each request repaints the same layout.
    // Capturing it by reference holds because exec() blocks until the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&layout](QPrinter *target) {
                         QPainter painter(target);
                         PaintPages(painter, *target, layout);
                     });
    dialog.exec();
}

} // namespace

PreviewHook SetPreviewHook(PreviewHook replacement)
{
    // The moved-from function is in an unspecified state until the next line assigns it.
    PreviewHook previous = std::move(hook());
    hook() = std::move(replacement);
    return previous;
}

void ShowReport(Report &report, QWidget *parent)
{
    const Layout layout = LayOut(report, Today());
    if (hook())
        hook()(layout);
    else
        showPreviewDialog(layout, parent);
    report.terminate();
}

} // namespace kevra::report
