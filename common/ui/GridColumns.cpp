#include "common/ui/GridColumns.h"

#include "common/db/Money.h"
#include "common/text/Format.h"

#include <QDate>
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
    if (money)
        return format.isEmpty() ? Money::fromCents(99999999999).toString() : text::Format(Money::fromCents(99999999999), format);
    if (format.contains(QLatin1String("yy"), Qt::CaseInsensitive))
        return text::Format(QDate(2026, 12, 28), format);
    return QString();
}

void stretchColumn(QTableView *grid, int column)
{
    if (!grid->model() || column < 0 || column >= grid->model()->columnCount())
        return;
    QHeaderView *header = grid->horizontalHeader();
    header->setSectionResizeMode(column, QHeaderView::Stretch);
}

} // namespace kevra::ui
