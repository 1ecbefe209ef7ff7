// The report grids' cell drawing: a grid drawn with it is the same, pixel for pixel, as the same
// grid drawn by Qt's standard delegate, for the texts and states report grids show.
#include "common/ui/ReportCellDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

using namespace kevra::ui;

namespace {

// Pending events are handled first, so that the show, resize, focus and selection made just before
// have reached the grid. The grab takes the whole widget, headers and frame included, not the
// cells alone.
QImage drawn(QTableView &grid)
{
    QApplication::processEvents();
    return grid.grab().toImage();
}

TEST(ReportCellDelegate, DrawsCellsAsTheStandardDelegateDoes)
{
    const QStringList texts{
        "Delta Traders",
        "1,234,567.89",
        "(99,999,999,999.99)",
        "A description far too long for its column, so that it has to be cut at the edge of the cell",
        "",
        QString::fromUtf8("ادائیگی برائے کرایہ دکان ماہ جنوری"),
        QString::fromUtf8("Café Zürich Ångström"),
        "Cancelled",
    };
    const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                                        Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignTop};
    // Both grids of a comparison read this one model, so texts, alignments, colours and fonts
    // cannot differ between them.
    QStandardItemModel model(int(texts.size()), 4);
    for (int r = 0; r < texts.size(); ++r)
        for (int c = 0; c < 4; ++c) {
            auto *item = new QStandardItem(texts[r]);
            item->setTextAlignment(alignments[c]);
            // Two cells carry a colour or font of their own, which the delegate has to take from
            // the item rather than from the grid.
            if (r == 6 && c == 1)
                item->setForeground(Qt::red);
            if (r == 7 && c == 2)
                item->setFont(QFont(QApplication::font().family(), 11, QFont::Bold));
            model.setItem(r, c, item);
        }
    struct Case {
        const char *name;
        Qt::TextElideMode elide;
        bool rightToLeft;
    } cases[] = {{"left to right", Qt::ElideRight, false},
                 {"cut in the middle", Qt::ElideMiddle, false},
                 {"right to left", Qt::ElideRight, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage images[2];
        // Kind 0 keeps the view's standard delegate and kind 1 gets the one under test; all other
        // settings match, so a differing pixel comes from the delegate. Each grid is gone before
        // the next is shown.
        for (int kind = 0; kind < 2; ++kind) {
            QTableView grid;
            grid.setModel(&model);
            grid.setWordWrap(false);
            grid.setTextElideMode(c.elide);
            grid.setLayoutDirection(c.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            grid.verticalHeader()->setDefaultSectionSize(18);
            grid.setSelectionBehavior(QAbstractItemView::SelectRows);
            // Four columns of 150 take 600 of the 700 pixels, and eight rows of 18 take 144 of the
            // 220, which leaves room for the headers.
            for (int col = 0; col < 4; ++col)
                grid.setColumnWidth(col, 150);
            if (kind == 1)
                grid.setItemDelegate(new ReportCellDelegate(&grid));
            grid.resize(700, 220);
            grid.show();
            grid.setFocus();
            // Selecting by rows makes this select all of row 2, so selected and plain cells are
            // both compared.
            grid.setCurrentIndex(model.index(2, 1)); // a selected row, its current cell framed
            images[kind] = drawn(grid);
        }
        // Stops here on a mismatch, because the loops below read both images within the first
        // one's bounds.
        ASSERT_EQ(images[0].size(), images[1].size());
        int differ = 0;
        for (int y = 0; y < images[0].height(); ++y)
            for (int x = 0; x < images[0].width(); ++x)
                differ += images[0].pixel(x, y) != images[1].pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differ, 0);
    }
}

} // namespace
