#include "runtime/Random.h"

#include <QTest>

#include <vector>

class RandomTest : public QObject {
    Q_OBJECT

private slots:
    void EveryValueEquallyLikely_data();
    void EveryValueEquallyLikely();
    void EmptyRangeGivesZero();
    void SameSeedSameSequence();
};

void RandomTest::EveryValueEquallyLikely_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<uint>("seed");
    // The drill's ranges, and one where modulo bias of a 32-bit source shows.
    QTest::newRow("12") << 12 << 1u;
    QTest::newRow("15") << 15 << 2u;
    QTest::newRow("20") << 20 << 3u;
    QTest::newRow("three quarters of 2^31") << 1610612736 << 4u;
}

// Chi-square against the uniform distribution over a fixed seed; the
// critical values are those at the 0.1 % level, so the test is not fragile
// yet catches a bias of a few per cent.
void RandomTest::EveryValueEquallyLikely()
{
    QFETCH(int, range);
    QFETCH(uint, seed);
    RandomizeWith(seed);
    constexpr int Buckets = 12;
    constexpr int Draws = 240000;
    std::vector<int> Count(range <= 20 ? range : Buckets, 0);
    for (int I = 0; I < Draws; ++I) {
        const int Value = Random(range);
        QVERIFY(Value >= 0 && Value < range);
        if (range <= 20)
            ++Count[Value];
        else // equal-width buckets, so a bias towards low values shows
            ++Count[static_cast<long long>(Value) * Buckets / range];
    }
    const double Expected = double(Draws) / Count.size();
    double ChiSquare = 0;
    for (int C : Count)
        ChiSquare += (C - Expected) * (C - Expected) / Expected;
    const double Critical[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 31.26, 0, 0, 36.12, 0, 0, 0, 0, 43.82};
    QVERIFY2(ChiSquare < Critical[Count.size() - 1], qPrintable(QString::number(ChiSquare)));
}

void RandomTest::EmptyRangeGivesZero()
{
    QCOMPARE(Random(0), 0);
    QCOMPARE(Random(-5), 0);
    QCOMPARE(Random(1), 0);
}

void RandomTest::SameSeedSameSequence()
{
    std::vector<int> First, Second;
    RandomizeWith(42);
    for (int I = 0; I < 100; ++I)
        First.push_back(Random(1000));
    RandomizeWith(42);
    for (int I = 0; I < 100; ++I)
        Second.push_back(Random(1000));
    QCOMPARE(First, Second);
}

QTEST_APPLESS_MAIN(RandomTest)
#include "RandomTest.moc"
