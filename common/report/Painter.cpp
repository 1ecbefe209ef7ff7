/*
 * Draws laid-out pages by scaling their twips to the units of whatever device the painter works
 * on. PaintPages takes the scale from the device and hands each page to PaintPage, which paints
 * items in stored order, so later ones cover earlier ones. Paper size, orientation and margins are
 * set on the printer or PDF writer before painting starts.
 */
#include "common/report/Painter.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace kevra::report {

namespace {

// Gives the paper with its short side first and reports landscape separately, so the orientation
// set by the caller does the turning. A4 at 11906 by 16838 twips becomes 595.3 by 841.9 points.
QPageSize pageSizeOf(const PageSetup &page, bool &landscape)
{
    landscape = page.width > page.height;
    const double w = std::min(page.width, page.height) / 20.0; // twips to points
    const double h = std::max(page.width, page.height) / 20.0;
    return QPageSize(QSizeF(w, h), QPageSize::Point);
}

} // namespace

void PaintPage(QPainter &painter, const Page &page, double sx, double sy)
{
    auto toDevice = [&](const QRect &r) {
        // Built from width and height because QRect's own right() and bottom() fall one unit short
        // of x + width and y + height.
        return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
    };
    for (const PlacedItem &item : page.items) {
        const QRectF rect = toDevice(item.rect);
        // Never thinner than one device unit: 15 twips at 72 dpi would be 0.75 and is raised to 1.
        const QPen pen(Qt::black, std::max(1.0, item.lineWidth * sx));
        switch (item.kind) {
        case Item::Kind::Line:
            painter.setPen(pen);
            painter.drawLine(rect.topLeft(), rect.bottomRight());
            break;
        case Item::Kind::Box:
            // An invalid colour means no fill. The fill goes first so that the border stays
            // visible on top.
            if (item.fill.isValid())
                painter.fillRect(rect, item.fill);
            if (item.border) {
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(rect);
            }
            break;
        case Item::Kind::Image:
            // A picture keeps its proportions (a logo drawn to its area's shape is stretched),
            // as large as its area allows, from the area's top left.
            if (!item.image.isNull())
                painter.drawImage(QRectF(rect.topLeft(), QSizeF(item.image.size()).scaled(rect.size(), Qt::KeepAspectRatio)),
                                  item.image);
            break;
        default: {
            if (item.lines.isEmpty())
                break;
            painter.setPen(Qt::black);
            painter.setFont(ReportFont(item.pointSize, item.bold, item.italic, item.underline));
            int flags = Qt::AlignTop | Qt::TextSingleLine;
            flags |= item.alignment == Align::Right    ? Qt::AlignRight
                : item.alignment == Align::Center ? Qt::AlignHCenter
                                                  : Qt::AlignLeft;
            // Nothing is drawn outside its control, an amount no more than a name: one that
            // does not fit is a layout fault the tests catch, never ink over a neighbour.
            painter.save();
            painter.setClipRect(rect);
            for (int i = 0; i < item.lines.size(); ++i) {
                // Lines step down by lineHeight: with 240 twips at 96 dpi, the third starts 480 /
                // 15 = 32 units below the top.
                const QRectF line(rect.x(), rect.y() + i * item.lineHeight * sy, rect.width(),
                                  item.lineHeight * sy);
                // A wrapped line reads in its paragraph's direction, at the control's own side.
                int direction = 0;
                // Items without a stored direction leave the choice to Qt. AlignAbsolute stops Qt
                // from swapping left and right for right-to-left text.
                if (i < item.directions.size())
                    direction = Qt::AlignAbsolute
                                | (item.directions.at(i) == Qt::RightToLeft ? Qt::TextForceRightToLeft
                                                                            : Qt::TextForceLeftToRight);
                painter.drawText(line, flags | direction, item.lines.at(i));
            }
            // Lifts the clip, which would otherwise cut off the items that follow.
            painter.restore();
            break;
        }
        }
    }
}

void PaintPages(QPainter &painter, QPagedPaintDevice &device, const Layout &layout)
{
    // An inch is 1440 twips, so 600 dpi gives about 0.417 units to the twip.
    const double sx = device.logicalDpiX() / 1440.0;
    const double sy = device.logicalDpiY() / 1440.0;
    for (size_t i = 0; i < layout.pages.size(); ++i) {
        // The device already starts on its first page; a call before page one would leave a blank
        // sheet in front.
        if (i > 0)
            device.newPage();
        PaintPage(painter, layout.pages[i], sx, sy);
    }
}

void SetUpPrinter(QPrinter &printer, const Layout &layout)
{
    bool landscape = false;
    // Puts the origin at the paper's corner, where the twips are counted from, instead of at the
    // printable area.
    printer.setFullPage(true);
    printer.setPageSize(pageSizeOf(layout.page, landscape));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setDocName(layout.caption);
}

bool WritePdf(const Layout &layout, const QString &path)
{
    QPdfWriter writer(path);
    bool landscape = false;
    writer.setPageSize(pageSizeOf(layout.page, landscape));
    writer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(1440); // one device unit per twip
    writer.setTitle(layout.caption);
    writer.setCreator(QStringLiteral("Kevradesk"));
    // Declared after the writer so that it is destroyed first, also on the early return.
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    PaintPages(painter, writer, layout);
    return painter.end();
}

} // namespace kevra::report
