// The reply cache: found replies, replacement, eviction of the least recently used entry
// by bytes, and replies too large to keep.
#include <QTest>

#include "queryd/reply_cache.h"

using qiming::queryd::ReplyCache;

namespace {

ReplyCache::Reply Text(std::size_t size, char fill = 'x') { return std::make_shared<const std::string>(size, fill); }

// The bytes one entry of a one-letter key and a reply of `size` bytes is charged.
constexpr std::size_t Charge(std::size_t size) { return 2 + size + ReplyCache::kEntryOverhead; }

}  // namespace

class ReplyCacheTest : public QObject {
    Q_OBJECT
private slots:
    void findsWhatWasStored() {
        ReplyCache cache(1 << 20);
        QVERIFY(!cache.Find("a"));
        cache.Store("a", Text(10, 'a'));
        QCOMPARE(*cache.Find("a"), std::string(10, 'a'));
        cache.Store("a", Text(20, 'b'));
        QCOMPARE(*cache.Find("a"), std::string(20, 'b'));
        QCOMPARE(cache.Entries(), std::size_t(1));
        QCOMPARE(cache.Bytes(), Charge(20));
    }

    void leastRecentlyUsedLeavesFirst() {
        ReplyCache cache(3 * Charge(100) * 8);  // room for 24 such entries
        for (char key = 'a'; key < 'a' + 24; ++key)
            cache.Store(std::string(1, key), Text(100));
        QCOMPARE(cache.Entries(), std::size_t(24));
        QVERIFY(cache.Find("a"));  // "a" is now the most recently used; "b" the least
        cache.Store("z", Text(100));
        QVERIFY(cache.Find("a"));
        QVERIFY(!cache.Find("b"));
        QVERIFY(cache.Find("c"));
        QVERIFY(cache.Bytes() <= cache.Capacity());
    }

    void staysWithinItsBytesUnderManyStores() {
        ReplyCache cache(64 * 1024);
        for (int i = 0; i < 5000; ++i)
            cache.Store(std::to_string(i), Text(static_cast<std::size_t>(i % 900)));
        QVERIFY(cache.Bytes() <= cache.Capacity());
        QVERIFY(cache.Find("4999"));
    }

    void replyAboveAnEighthIsNotKept() {
        ReplyCache cache(8 * Charge(100));
        cache.Store("a", Text(101));
        QVERIFY(!cache.Find("a"));
        cache.Store("b", Text(100));
        QVERIFY(cache.Find("b"));
    }
};

QTEST_GUILESS_MAIN(ReplyCacheTest)
#include "reply_cache_test.moc"
