#include "common/ui/GridColumns.h"

#include "common/db/Money.h"
#include "common/text/Format.h"

#include <QDate>
#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace kevra::ui {

namespace {
int captionWidth(const QTableView *grid, int column)
{
    const QHeaderView *header = grid->horizontalHeader();
    const QString caption = grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The caption of the current cell's column is drawn bold.
    QFont bold = header->font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption) + 2 * margin + 2;
}
} // namespace

int cellTextWidth(const QTableView *grid, const QString &text)
{
    if (text.isEmpty())
        return 0;
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return grid->fontMetrics().horizontalAdvance(text) + 2 * margin + 2;
}

int widthToShowColumns(const QTableView *grid, int columnsWidth)
{
    if (columnsWidth < 0) {
        columnsWidth = 0;
        for (int c = 0; grid->model() && c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                columnsWidth += grid->columnWidth(c);
    }
    const QHeaderView *rows = grid->verticalHeader();
    int rowsWidth = 0;
    // Before its rows come the row header is narrow; a long list numbers its rows in thousands.
    if (!rows->isHidden())
        rowsWidth = std::max(rows->sizeHint().width(), cellTextWidth(grid, QStringLiteral("99999")));
    return columnsWidth + rowsWidth + 2 * grid->frameWidth()
           + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
}

void sizeColumn(QTableView *grid, int column, int designedPixels, const QString &typical)
{
    if (!grid->model() || column < 0 || column >= grid->model()->columnCount())
        return;
    const int width = std::max({designedPixels, captionWidth(grid, column), cellTextWidth(grid, typical)});
    grid->setColumnWidth(column, width);
}

void sizeColumns(QTableView *grid, const std::vector<ColumnPlan> &plans)
{
    int widestText = -1;
    for (size_t i = 0; i < plans.size(); ++i) {
        sizeColumn(grid, int(i), plans[i].designedPixels, plans[i].typical);
        if (plans[i].text && (widestText < 0 || plans[i].designedPixels > plans[size_t(widestText)].designedPixels))
            widestText = int(i);
    }
    if (widestText >= 0 && plans.size() > 2)
        stretchColumn(grid, widestText);
}

QString typicalValue(bool money, const QString &format)
{
    if (money) {
        const Money largest = Money::fromCents(-99999999999999);
        return format.isEmpty() ? largest.toString() : text::Format(largest, format);
    }
    if (format.contains(QLatin1String("yy"), Qt::CaseInsensitive))
        return text::Format(QDate(2026, 12, 28), format);
    return QString();
}

namespace {
// Keeps one column as wide as the room the other columns leave in the grid, and never narrower
// than its floor. (The header's own Stretch mode squeezes the column to nothing, cutting every
// value, when the others fill the grid.)
class ColumnStretcher : public QObject {
public:
    ColumnStretcher(QTableView *grid, int column, int floor)
        : QObject(grid), m_grid(grid), m_column(column), m_floor(floor)
    {
        grid->viewport()->installEventFilter(this);
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical) {
            if (logical != m_column)
                fit();
        });
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        QHeaderView *header = m_grid->horizontalHeader();
        if (m_fitting || m_column >= header->count())
            return;
        m_fitting = true;
        int others = 0;
        for (int c = 0; c < header->count(); ++c)
            if (c != m_column && !header->isSectionHidden(c))
                others += header->sectionSize(c);
        header->resizeSection(m_column, std::max(m_floor, m_grid->viewport()->width() - others));
        m_fitting = false;
    }

    QTableView *m_grid;
    int m_column;
    int m_floor;
    bool m_fitting = false;
};
} // namespace

void stretchColumn(QTableView *grid, int column, int floorPixels)
{
    if (!grid->model() || column < 0 || column >= grid->model()->columnCount())
        return;
    const int floor = std::max(floorPixels < 0 ? grid->columnWidth(column) : floorPixels, captionWidth(grid, column));
    new ColumnStretcher(grid, column, floor);
}

} // namespace kevra::ui
