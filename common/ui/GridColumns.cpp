#include "common/ui/GridColumns.h"

#include "common/db/Money.h"
#include "common/text/Format.h"

#include <QDate>
#include <algorithm>
#include <limits>
#include <map>
#include <vector>
#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QListWidget>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QStyledItemDelegate>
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

QString widestAmountUpTo(Money magnitude, const QString &format)
{
    const std::int64_t cents = magnitude.cents() < 0 ? -magnitude.cents() : magnitude.cents();
    std::int64_t nines = 999;
    while (nines < cents && nines < 99999999999999999)
        nines = nines * 10 + 9;
    const Money widest = Money::fromCents(-nines);
    return format.isEmpty() ? widest.toString() : text::Format(widest, format);
}

namespace {
// The widest of many texts in a grid's cells, shaping only the texts that can be the widest.
// Laying a text out is what costs (a year's day book holds thousands of distinct descriptions);
// adding up the advances of its letters costs little. For the letters below U+0530 (Latin, Greek,
// Cyrillic), which are laid out one by one, that sum bounds the laid-out width from above but for
// kerning and rounding, so a text whose sum cannot reach the widest shaped so far, with room left
// for those, is not shaped. A text with any other letter (Arabic and Urdu join their letters,
// which changes their widths) is always shaped.
class WidestText {
public:
    explicit WidestText(const QTableView *grid)
        : m_grid(grid), m_metrics(grid->font(), const_cast<QTableView *>(grid)), m_advance(0x530, -1)
    {
    }
    // A name column repeats its names (a customer's invoices, an account's postings): each
    // distinct text is weighed once.
    void add(QString text)
    {
        if (!text.isEmpty() && !m_seen.contains(text)) {
            m_texts.push_back({sumOfAdvances(text), text});
            m_seen.insert(std::move(text));
        }
    }
    // cellTextWidth of the widest text added; 0 when none was.
    int width()
    {
        std::sort(m_texts.begin(), m_texts.end(), [](const Weighed &a, const Weighed &b) { return a.sum > b.sum; });
        int widest = 0;
        const QString *widestText = nullptr;
        for (const Weighed &t : m_texts) {
            if (widestText && t.sum * 1.05 + 2 <= widest)
                break; // sorted: no text after it can reach the widest either
            const int shaped = m_grid->fontMetrics().horizontalAdvance(t.text);
            if (!widestText || shaped > widest) {
                widest = shaped;
                widestText = &t.text;
            }
        }
        return widestText ? cellTextWidth(m_grid, *widestText) : 0;
    }

private:
    struct Weighed {
        qreal sum; // infinite for a text that must be shaped
        QString text;
    };
    qreal sumOfAdvances(const QString &text)
    {
        qreal sum = 0;
        for (const QChar c : text) {
            if (c.unicode() >= m_advance.size())
                return std::numeric_limits<qreal>::infinity();
            qreal &advance = m_advance[c.unicode()];
            if (advance < 0)
                advance = m_metrics.horizontalAdvance(c);
            sum += advance;
        }
        return sum;
    }
    const QTableView *m_grid;
    QFontMetricsF m_metrics;
    std::vector<qreal> m_advance; // by letter, -1 until first asked
    QSet<QString> m_seen;
    std::vector<Weighed> m_texts;
};

// The widest text of a column's rows first to last (the first 2,000 rows at most: enough to
// size a column by, and a bound on the time a long list takes).
int widestCellTextOf(const QTableView *grid, int column, int first, int last)
{
    const QAbstractItemModel *model = grid->model();
    if (!model)
        return 0;
    WidestText texts(grid);
    for (int r = std::max(0, first), end = std::min({last + 1, model->rowCount(), 2000}); r < end; ++r)
        texts.add(model->index(r, column).data().toString());
    return texts.width();
}
} // namespace

int widestCellText(const QTableView *grid, int column)
{
    return widestCellTextOf(grid, column, 0, std::numeric_limits<int>::max() - 1);
}

namespace {
// Keeps some columns as wide as the room the other columns leave in the grid, and never narrower
// than their floors. (The header's own Stretch mode squeezes a column to nothing, cutting every
// value, when the others fill the grid.) Columns with a cap (names beside a description) are
// served first, sharing the room evenly up to their caps; the others share what is left in
// proportion to their floors.
struct Share {
    int column = -1;
    int floor = 0;
    int cap = 0;
    bool takesRest = false; // a capped column that takes what the caps leave
};

class ColumnStretcher : public QObject {
public:
    ColumnStretcher(QTableView *grid, std::vector<Share> shares)
        : QObject(grid), m_grid(grid), m_header(grid->horizontalHeader()), m_viewport(grid->viewport()),
          m_shares(std::move(shares))
    {
        grid->viewport()->installEventFilter(this);
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical) {
            if (isShared(logical))
                return;
            // A column widened while fitting (a total under it that needs more room) is fitted
            // again once this fit ends.
            if (m_fitting)
                m_again = true;
            else
                fit();
        });
        if (std::any_of(m_shares.begin(), m_shares.end(), [](const Share &s) { return s.cap > 0; }) && grid->model()) {
            // The widest name of each capped column is kept as rows change, measuring only the
            // cells that changed: a list filled cell by cell is not measured again per cell.
            connect(grid->model(), &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                        measure(topLeft.row(), bottomRight.row());
                        fit();
                    });
            connect(grid->model(), &QAbstractItemModel::modelReset, this, [this] {
                m_widest.clear();
                measureAll();
                fit();
            });
            measureAll();
        }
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
    bool isShared(int column) const
    {
        return std::any_of(m_shares.begin(), m_shares.end(), [column](const Share &s) { return s.column == column; });
    }
    // A capped column's cap is the widest name its rows hold (a short grid, as a voucher's lines
    // are), so that a name at the field's full length is whole where there is room, and no more:
    // room kept for a longer name than any there goes to the text beside it. Rows holding no
    // name yet keep the room the cap was given for one.
    int capFor(const Share &s) const
    {
        const auto widest = m_widest.find(s.column);
        if (widest == m_widest.end() || widest->second == 0)
            return s.cap;
        return std::max(s.floor, widest->second);
    }
    void measureAll()
    {
        if (!m_header || !m_viewport)
            return;
        for (const Share &s : m_shares)
            if (s.cap > 0)
                m_widest[s.column] = widestCellText(m_grid, s.column);
    }
    void measure(int first, int last)
    {
        if (!m_header || !m_viewport)
            return;
        for (const Share &s : m_shares)
            if (s.cap > 0)
                m_widest[s.column] = std::max(m_widest[s.column], widestCellTextOf(m_grid, s.column, first, last));
    }
    void fit()
    {
        for (int round = 0; round < 3; ++round) {
            m_again = false;
            fitOnce();
            if (!m_again)
                return;
        }
    }
    void fitOnce()
    {
        // A grid being taken down clears its model after its header and viewport are gone.
        if (m_fitting || !m_header || !m_viewport)
            return;
        QHeaderView *header = m_header;
        for (const Share &s : m_shares)
            if (s.column >= header->count())
                return;
        m_fitting = true;
        int others = 0, floors = 0, capped = 0;
        for (int c = 0; c < header->count(); ++c)
            if (!isShared(c) && !header->isSectionHidden(c))
                others += header->sectionSize(c);
        for (const Share &s : m_shares)
            (s.cap > 0 ? capped : floors) += s.floor;
        int room = std::max(0, m_grid->viewport()->width() - others);
        // The capped columns (names) share the room the others leave evenly, each up to its
        // cap; a name longer than its share is cut rather than pushing the figures out of view.
        std::vector<int> widths;
        std::vector<int> caps;
        for (const Share &s : m_shares)
            if (s.cap > 0) {
                widths.push_back(s.floor);
                caps.push_back(std::max(s.floor, capFor(s)));
            }
        int left = room - floors - capped;
        while (left > 0) {
            int open = 0;
            for (size_t i = 0; i < widths.size(); ++i)
                open += widths[i] < caps[i] ? 1 : 0;
            if (open == 0)
                break;
            const int each = std::max(1, left / open);
            for (size_t i = 0; i < widths.size() && left > 0; ++i) {
                const int more = std::min({each, caps[i] - widths[i], left});
                if (more > 0) {
                    widths[i] += more;
                    left -= more;
                }
            }
        }
        // Where no column takes the rest, the first name does: the grid leaves no strip unused.
        const bool nothingTakesRest = std::all_of(m_shares.begin(), m_shares.end(), [](const Share &s) { return s.cap > 0; });
        if (nothingTakesRest && !widths.empty()) {
            size_t rest = 0;
            for (size_t i = 0, capped = 0; i < m_shares.size(); ++i)
                if (m_shares[i].cap > 0) {
                    if (m_shares[i].takesRest)
                        rest = capped;
                    ++capped;
                }
            widths[rest] += std::max(0, left);
        }
        size_t next = 0;
        for (const Share &s : m_shares)
            if (s.cap > 0) {
                header->resizeSection(s.column, widths[next]);
                room -= widths[next++];
            }
        // What is left beyond the floors goes to the columns by their floors; the last takes the
        // pixels rounding leaves, so together they fill the grid exactly.
        const int spare = std::max(0, room - floors);
        int given = 0;
        const Share *last = nullptr;
        for (const Share &s : m_shares)
            if (s.cap <= 0)
                last = &s;
        for (const Share &s : m_shares) {
            if (s.cap > 0)
                continue;
            int width = s.floor + (floors > 0 ? int(qint64(spare) * s.floor / floors) : 0);
            if (&s == last)
                width = std::max(s.floor, s.floor + spare - given);
            given += width - s.floor;
            header->resizeSection(s.column, width);
        }
        m_fitting = false;
    }

    QTableView *m_grid;
    QPointer<QHeaderView> m_header;
    QPointer<QWidget> m_viewport;
    std::vector<Share> m_shares;
    std::map<int, int> m_widest; // capped column -> the width its widest name needs
    bool m_fitting = false;
    bool m_again = false;
};
} // namespace

void stretchColumn(QTableView *grid, int column, int floorPixels)
{
    if (!grid->model() || column < 0 || column >= grid->model()->columnCount())
        return;
    const int floor = std::max(floorPixels < 0 ? grid->columnWidth(column) : floorPixels, captionWidth(grid, column));
    new ColumnStretcher(grid, {{column, floor, 0}});
}

void shareRoomLeft(QTableView *grid, const std::vector<int> &columns)
{
    std::vector<Share> shares;
    for (int c : columns)
        if (grid->model() && c >= 0 && c < grid->model()->columnCount())
            shares.push_back({c, std::max(grid->columnWidth(c), captionWidth(grid, c)), 0});
    if (!shares.empty())
        new ColumnStretcher(grid, std::move(shares));
}

void shareRoomAmongNames(QTableView *grid, const std::vector<int> &names, int column)
{
    const int columns = grid->model() ? grid->model()->columnCount() : 0;
    std::vector<Share> shares;
    for (int c : names)
        if (c >= 0 && c < columns && c != column) {
            const int floor = std::max(grid->columnWidth(c), captionWidth(grid, c));
            shares.push_back({c, floor, floor});
        }
    if (column >= 0 && column < columns)
        shares.push_back({column, std::max(grid->columnWidth(column), captionWidth(grid, column)), 0});
    if (!shares.empty())
        new ColumnStretcher(grid, std::move(shares));
}

void shareRoomEvenly(QTableView *grid, const std::vector<int> &names, int column)
{
    const int columns = grid->model() ? grid->model()->columnCount() : 0;
    if (column < 0 || column >= columns) {
        shareRoomAmongNames(grid, names, column);
        return;
    }
    std::vector<Share> shares;
    for (int c : names)
        if (c >= 0 && c < columns && c != column) {
            const int floor = std::max(grid->columnWidth(c), captionWidth(grid, c));
            shares.push_back({c, floor, floor});
        }
    const int floor = std::max(grid->columnWidth(column), captionWidth(grid, column));
    shares.push_back({column, floor, floor, true});
    new ColumnStretcher(grid, std::move(shares));
}

void shareRoom(QTableView *grid, int nameColumn, int column, int floorPixels)
{
    if (!grid->model() || column < 0 || column >= grid->model()->columnCount() || nameColumn < 0
        || nameColumn >= grid->model()->columnCount())
        return;
    const int floor = std::max(floorPixels, captionWidth(grid, column));
    const int nameFloor = grid->columnWidth(nameColumn);
    new ColumnStretcher(grid, {{nameColumn, nameFloor, std::max(nameFloor, cellTextWidth(grid, TypicalLongName))},
                               {column, floor, 0}});
}

namespace {
// Lays a list's names out as wide as the list, never as wide as their text: a list view gives each
// row the width of its longest name and scrolls sideways to it, so a long name would never be cut.
class NamesToListWidth : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {1, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};
} // namespace

void cutLongNames(QListWidget *list)
{
    for (int i = 0; i < list->count(); ++i)
        if (QListWidgetItem *item = list->item(i); item->toolTip() != item->text())
            item->setToolTip(item->text());
    list->setTextElideMode(Qt::ElideRight);
    if (!dynamic_cast<NamesToListWidth *>(list->itemDelegate())) {
        list->setItemDelegate(new NamesToListWidth(list));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void keepCuttingLongNames(QListWidget *list)
{
    cutLongNames(list);
    const auto cut = [list] { cutLongNames(list); };
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list, cut);
    QObject::connect(list->model(), &QAbstractItemModel::dataChanged, list, cut);
}

void keepRoomForNames(QListWidget *list)
{
    // A longer name is cut in the list and read whole in its tooltip (and in the box beside the
    // list that shows the chosen one): a list as wide as its longest name squeezes the boxes
    // beside it to a few characters.
    const int typical = list->fontMetrics().horizontalAdvance(TypicalName);
    cutLongNames(list);
    list->setMinimumWidth(typical
                          + 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1)
                          + 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
}

} // namespace kevra::ui
