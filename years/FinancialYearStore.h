// FinancialYearStore: the rules and writes of the financial years dialog. A year is numbered one
// above the highest FYID (1 for the first); the number is one byte, so no year is added past
// 255. Its end must lie after its start, its abbreviation is the start's year, "-" and the
// end's two-digit year ("2009-10"). Years never overlap, and a year's dates always include its
// documents. Saving a year writes its FinancialYear row and its
// opening-balance header together, so no year is ever left without its header.
#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace kevra {
struct PostingContext;
namespace db { class Connection; }
} // namespace kevra

namespace kevra::years {

inline constexpr int MaxFinancialYearId = 255;

struct FinancialYearRow {
    int fyid = 0;
    QDate start, end;
    QString abbreviation;
};

// What Save takes from the dialog.
struct YearInput {
    int fyid = 0;
    QDate start, end;
    bool newYear = false; // insert the year and its header; otherwise rewrite both
};

// A refusal with the box's title.
struct YearRefusal {
    QString text;
    QString title;
};

QString yearAbbreviation(const QDate &start, const QDate &end);

// The first failing check of a save, or nothing.
std::optional<YearRefusal> validateYear(const YearInput &in);

// The checks against the book: the year's dates may not overlap another year's, and may not
// leave any of the year's documents outside them (its opening-balance header aside, which is
// dated the day before the start and follows it). Nothing when the dates fit.
std::optional<YearRefusal> checkYearDates(db::Connection &conn, const YearInput &in);

// The number Add proposes, or the refusal when the highest number is already the last one.
std::variant<int, YearRefusal> nextYearId(db::Connection &conn);

// Every year in abbreviation order (the order of every year list).
std::vector<FinancialYearRow> financialYears(db::Connection &conn);

// Writes the year and its header in one transaction (as the logged-in user, now). Throws
// db::DbError when a write fails; nothing is then stored. Run only after validateYear passed.
void saveYear(const PostingContext &ctx, const YearInput &in);

} // namespace kevra::years
