// ReportCellDelegate: draws the cells of a read-only report grid (one line of text each) as the
// standard delegate does, with less work. Qt's own drawing lays a cell's text out several times
// (to size it, to place it, to cut it and to draw it); drawing every row of a report again after
// each View made the drawing a fair share of the wait. A cell with an icon, a check box or more
// than one line is left to the standard drawing.
#pragma once

#include <QStyledItemDelegate>

namespace kevra::ui {

class ReportCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace kevra::ui
