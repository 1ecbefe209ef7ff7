// Painter: draws laid-out pages on a paged device, the printer of the preview or of a real
// print, or a PDF file. Positions are twips from the paper's corner; text is Arial-metric
// (Liberation Sans), sized in points, top-aligned and clipped to its control like the designer's.
#pragma once

#include "common/report/Layout.h"
#include "common/report/TextMetrics.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace kevra::report {

// Paints one page, sx and sy device units to the twip.
void PaintPage(QPainter &painter, const Page &page, double sx, double sy);

// Paints every page, starting a new device page before each page after the first.
void PaintPages(QPainter &painter, QPagedPaintDevice &device, const Layout &layout);

// Sets the printer to the layout's paper, without margins (the pages carry their own).
void SetUpPrinter(QPrinter &printer, const Layout &layout);

// Writes the pages to a PDF file; false when the file cannot be written.
bool WritePdf(const Layout &layout, const QString &path);

} // namespace kevra::report
