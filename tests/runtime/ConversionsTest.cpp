#include "runtime/Conversions.h"
#include "runtime/Exceptions.h"

#include <QTest>

#include <climits>
#include <string>

class ConversionsTest : public QObject {
    Q_OBJECT

private slots:
    void StrToIntReadsNumbers_data();
    void StrToIntReadsNumbers();
    void StrToIntRejects_data();
    void StrToIntRejects();
    void RejectionNamesTheRawText();
    void IntToStrWritesPlainDecimal_data();
    void IntToStrWritesPlainDecimal();
};

void ConversionsTest::StrToIntReadsNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << QByteArray("56") << 56;
    QTest::newRow("leading blanks") << QByteArray("   56") << 56;
    QTest::newRow("plus") << QByteArray("+56") << 56;
    QTest::newRow("minus") << QByteArray("-56") << -56;
    QTest::newRow("leading zero") << QByteArray("056") << 56;
    QTest::newRow("many leading zeros") << QByteArray("-0000000000000000000000002147483648") << INT_MIN;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("minus zero") << QByteArray("-0") << 0;
    QTest::newRow("max") << QByteArray("2147483647") << INT_MAX;
    QTest::newRow("min") << QByteArray("-2147483648") << INT_MIN;
    QTest::newRow("dollar") << QByteArray("$38") << 56;
    QTest::newRow("0x") << QByteArray("0x38") << 56;
    QTest::newRow("0X") << QByteArray("0X38") << 56;
    QTest::newRow("x") << QByteArray("x38") << 56;
    QTest::newRow("X") << QByteArray("X38") << 56;
    QTest::newRow("hex mixed case") << QByteArray("$aBcD") << 0xABCD;
    QTest::newRow("hex blanks before") << QByteArray("  $38") << 56;
    QTest::newRow("hex eight digits wrap") << QByteArray("$FFFFFFFF") << -1;
    QTest::newRow("hex sign bit") << QByteArray("0x80000000") << INT_MIN;
    QTest::newRow("hex leading zeros not significant") << QByteArray("$000000000000007FFFFFFF") << INT_MAX;
    QTest::newRow("hex zero") << QByteArray("$0") << 0;
}

void ConversionsTest::StrToIntReadsNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QCOMPARE(StrToInt(text.toStdString()), value);
}

void ConversionsTest::StrToIntRejects_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blanks only") << QByteArray("   ");
    QTest::newRow("trailing blank") << QByteArray("56 ");
    QTest::newRow("inner blank") << QByteArray("5 6");
    QTest::newRow("letters") << QByteArray("abc");
    QTest::newRow("sign only") << QByteArray("-");
    QTest::newRow("two signs") << QByteArray("+-5");
    QTest::newRow("blank after sign") << QByteArray("- 5");
    QTest::newRow("tab before") << QByteArray("\t56");
    QTest::newRow("non-breaking space before") << QByteArray("\xC2\xA0"
                                                             "56");
    QTest::newRow("max plus one") << QByteArray("2147483648");
    QTest::newRow("min minus one") << QByteArray("-2147483649");
    QTest::newRow("far too big") << QByteArray("99999999999999999999999999");
    QTest::newRow("decimal point") << QByteArray("5.6");
    QTest::newRow("grouping") << QByteArray("1,000");
    QTest::newRow("arabic-indic digits") << QByteArray("\xD9\xA5\xD9\xA6");
    QTest::newRow("fullwidth digits") << QByteArray("\xEF\xBC\x95\xEF\xBC\x96");
    QTest::newRow("hex without digits") << QByteArray("$");
    QTest::newRow("0x without digits") << QByteArray("0x");
    QTest::newRow("x without digits") << QByteArray("x");
    QTest::newRow("signed hex") << QByteArray("-$38");
    QTest::newRow("plus hex") << QByteArray("+0x38");
    QTest::newRow("hex nine digits") << QByteArray("$100000000");
    QTest::newRow("hex bad digit") << QByteArray("$3G");
    QTest::newRow("hex trailing blank") << QByteArray("$38 ");
    QTest::newRow("hex blank after prefix") << QByteArray("$ 38");
    QTest::newRow("double prefix") << QByteArray("0x$38");
    QTest::newRow("h suffix") << QByteArray("38h");
    QTest::newRow("embedded nul") << QByteArray("5\0"
                                                "6",
                                                3);
    QTest::newRow("newline after") << QByteArray("56\n");
}

void ConversionsTest::StrToIntRejects()
{
    QFETCH(QByteArray, text);
    QVERIFY_THROWS_EXCEPTION(EConvertError, StrToInt(text.toStdString()));
    QVERIFY(!TryStrToInt(text.toStdString()));
}

void ConversionsTest::RejectionNamesTheRawText()
{
    const std::string Cases[] = {"abc", "", "  5 6 ", "gr\xC3\xBC\xC3\x9F", std::string(100000, '7')};
    for (const std::string& Text : Cases) {
        try {
            StrToInt(Text);
            QFAIL("no exception");
        } catch (const EConvertError& E) {
            QCOMPARE(E.Message(), "'" + Text + "' ist kein g\xC3\xBCltiger Integerwert");
        }
    }
}

void ConversionsTest::IntToStrWritesPlainDecimal_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero") << 0 << QByteArray("0");
    QTest::newRow("product") << 336 << QByteArray("336");
    QTest::newRow("no grouping") << 1234567 << QByteArray("1234567");
    QTest::newRow("negative") << -56 << QByteArray("-56");
    QTest::newRow("max") << INT_MAX << QByteArray("2147483647");
    QTest::newRow("min") << INT_MIN << QByteArray("-2147483648");
}

void ConversionsTest::IntToStrWritesPlainDecimal()
{
    QFETCH(int, value);
    QFETCH(QByteArray, text);
    QCOMPARE(IntToStr(value), text.toStdString());
}

QTEST_APPLESS_MAIN(ConversionsTest)
#include "ConversionsTest.moc"
