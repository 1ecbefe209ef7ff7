// Two workstations on one book, each with its own session and connection as two copies of
// Kevradesk have, for tests of saves made at the same moment. In a round each desk runs on a
// thread of its own: first what its screen does before the save (open the document, run the
// save's checks), then release() - where the two wait for each other - then the save, so the
// two saves always meet, whichever the lock lets in first.
//
// Usage:
//     TwoDesks desks(fresh->path());
//     auto [a, b] = desks.race(
//         [&](const PostingContext &ctx, const std::function<void()> &release) {
//             ...checks...; release(); ...save...; return kSaved; }, ...);
#pragma once

#include "common/session/PostingContext.h"
#include "common/session/Session.h"

#include <QString>
#include <array>
#include <functional>
#include <utility>

namespace kevra::test {

// What a desk does in one round; it answers what became of its save (a word or a refusal's text).
using DeskRound = std::function<QString(const PostingContext &ctx, const std::function<void()> &release)>;

class TwoDesks {
public:
    explicit TwoDesks(const QString &book);
    ~TwoDesks();
    TwoDesks(const TwoDesks &) = delete;
    TwoDesks &operator=(const TwoDesks &) = delete;

    // One round, both desks at once; a db::DbError a desk meets is answered as "failed: <message>".
    std::pair<QString, QString> race(const DeskRound &first, const DeskRound &second);

private:
    std::array<Session, 2> m_desks;
};

} // namespace kevra::test
