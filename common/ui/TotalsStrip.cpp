#include "common/ui/TotalsStrip.h"

#include "common/ui/LockedBox.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

namespace kevra::ui {

int boxWidthFor(const QLineEdit *box, const QString &text)
{
    // The frame, the edit's own side margins of 2 pixels and a little air.
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QMargins margins = box->textMargins();
    return box->fontMetrics().horizontalAdvance(text) + 2 * frame + 4 + margins.left() + margins.right() + 4;
}

TotalsStrip::TotalsStrip(QTableView *grid, const QString &caption, QWidget *parent)
    : QWidget(parent), m_grid(grid)
{
    setMinimumHeight(30);
    m_caption = new QLabel(caption, this);
    m_caption->setObjectName(QStringLiteral("TotLbl"));
    m_caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, &TotalsStrip::relayout);
    connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, this, &TotalsStrip::relayout);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TotalsStrip::relayout);
}

QLineEdit *TotalsStrip::addBox(const QString &name, int column, int lastColumn)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    ui::LockBox(box);
    box->setAlignment(Qt::AlignRight);
    connect(box, &QLineEdit::textChanged, this, &TotalsStrip::relayout);
    m_boxes.push_back({box, column, std::max(column, lastColumn)});
    relayout();
    return box;
}

void TotalsStrip::relayout()
{
    if (!m_grid || m_laying)
        return;
    m_laying = true;
    // The columns under a total are never narrower than the total, so a total is never cut and
    // the boxes never cover one another; the first of them widens.
    QHeaderView *header = m_grid->horizontalHeader();
    const auto spanWidth = [&](const Box &b) {
        int width = 0;
        for (int c = b.first; c <= b.last; ++c)
            if (!m_grid->isColumnHidden(c))
                width += m_grid->columnWidth(c);
        return width;
    };
    // A column of no width is not shown (Qt hides a column by first resizing it to nothing, and
    // tells of that before the column counts as hidden): widening it would leave a blank strip
    // where it stood once hidden.
    for (const Box &b : m_boxes) {
        const int missing = boxWidthFor(b.box, b.box->text()) - spanWidth(b);
        if (!m_grid->isColumnHidden(b.first) && m_grid->columnWidth(b.first) > 0 && missing > 0)
            m_grid->setColumnWidth(b.first, m_grid->columnWidth(b.first) + missing);
    }
    const QPoint origin = mapFrom(window(), m_grid->viewport()->mapTo(window(), QPoint()));
    int firstLeft = width();
    for (const Box &b : m_boxes) {
        const int x = origin.x() + header->sectionViewportPosition(b.first);
        b.box->setGeometry(x, 4, spanWidth(b), 22);
        b.box->setVisible(!m_grid->isColumnHidden(b.first) && m_grid->columnWidth(b.first) > 0);
        if (b.box->isVisibleTo(this))
            firstLeft = std::min(firstLeft, x);
    }
    // Scrolled far enough, the caption gives way to the totals.
    const int captionWidth = m_caption->sizeHint().width();
    m_caption->setGeometry(firstLeft - captionWidth - 10, 6, captionWidth, 20);
    m_caption->setVisible(firstLeft >= captionWidth + 10);
    m_laying = false;
}

void TotalsStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

} // namespace kevra::ui
