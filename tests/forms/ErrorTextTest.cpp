#include "forms/ApplicationTitle.h"
#include "forms/ErrorMessage.h"
#include "forms/qt/ErrorBox.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>

class ErrorTextTest : public QObject {
    Q_OBJECT

private slots:
    void TitleFromExecutablePath_data();
    void TitleFromExecutablePath();
    void FullStop_data();
    void FullStop();
    void QuotedTextShownWhole_data();
    void QuotedTextShownWhole();
    void OwnWordsReadLeftToRight_data();
    void OwnWordsReadLeftToRight();
    void LongMessageShortenedInTheMiddle();
};

void ErrorTextTest::TitleFromExecutablePath_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("title");
    QTest::newRow("unix path") << QByteArray("/usr/bin/pZorbix") << QByteArray("pzorbix");
    QTest::newRow("windows path") << QByteArray("C:\\Programme\\Zorbix\\PZORBIX.EXE") << QByteArray("Pzorbix");
    QTest::newRow("first dot ends it") << QByteArray("/opt/z/Mein.Programm.exe") << QByteArray("Mein");
    QTest::newRow("dot in folder only") << QByteArray("/opt/v1.0/Zorbix") << QByteArray("Zorbix");
    QTest::newRow("mixed separators") << QByteArray("C:/a\\b/KLEIN") << QByteArray("Klein");
    QTest::newRow("no folder") << QByteArray("Zorbix") << QByteArray("Zorbix");
    QTest::newRow("umlauts lowered") << QByteArray("/x/ÜBUNG") << QByteArray("Übung");
    QTest::newRow("starts with dot") << QByteArray("/x/.hidden") << QByteArray("");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
}

void ErrorTextTest::TitleFromExecutablePath()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, title);
    QCOMPARE(QByteArray::fromStdString(::TitleFromExecutablePath(path.toStdString())), title);
}

void ErrorTextTest::FullStop_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("conversion") << QByteArray("'abc' ist kein gültiger Integerwert")
                                << QByteArray("'abc' ist kein gültiger Integerwert.");
    QTest::newRow("empty stays empty") << QByteArray("") << QByteArray("");
    QTest::newRow("full stop") << QByteArray("Fertig.") << QByteArray("Fertig.");
    QTest::newRow("exclamation") << QByteArray("Achtung!") << QByteArray("Achtung!");
    QTest::newRow("question") << QByteArray("Wirklich?") << QByteArray("Wirklich?.");
    QTest::newRow("hyphen sorts before") << QByteArray("a-") << QByteArray("a-");
    QTest::newRow("slash sorts after") << QByteArray("a/") << QByteArray("a/.");
    QTest::newRow("digit") << QByteArray("42") << QByteArray("42.");
    QTest::newRow("blank") << QByteArray("a ") << QByteArray("a ");
    QTest::newRow("umlaut") << QByteArray("schön") << QByteArray("schön.");
    QTest::newRow("non-Latin") << QByteArray("数") << QByteArray("数.");
}

void ErrorTextTest::FullStop()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(MessageWithFullStop(message.toStdString())), shown);
}

void ErrorTextTest::QuotedTextShownWhole_data()
{
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("NUL") << QStringLiteral("1") + QChar(0) + QStringLiteral("2") << "1<NUL>2";
    QTest::newRow("tab, line feed, DEL") << "a\tb\nc\x7f"
                                         << "a<TAB>b<LF>c<DEL>";
    QTest::newRow("C1 next line") << "a\u0085b"
                                  << "a<U+0085>b";
    QTest::newRow("line and paragraph separators") << "a\u2028b\u2029"
                                                   << "a<LS>b<PS>";
    const char* Embeddings[] = {"LRE", "RLE", "PDF", "LRO", "RLO"};
    for (char16_t C = 0x202A; C <= 0x202E; ++C)
        QTest::addRow("%s", Embeddings[C - 0x202A])
            << QString(QChar(C)) + QStringLiteral("12") << QStringLiteral("<%1>12").arg(Embeddings[C - 0x202A]);
    const char* Isolates[] = {"LRI", "RLI", "FSI", "PDI"};
    for (char16_t C = 0x2066; C <= 0x2069; ++C)
        QTest::addRow("%s", Isolates[C - 0x2066])
            << QString(QChar(C)) + QStringLiteral("12") << QStringLiteral("<%1>12").arg(Isolates[C - 0x2066]);
    QTest::newRow("marks") << "\u200E\u200F\u061C"
                           << "<LRM><RLM><ALM>";
    const QString Mixed = QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u0663\u0664 \U0001F600 schön");
    QTest::newRow("Hebrew, Arabic, emoji") << Mixed << Mixed;
}

// The quoted text arrives whole and visible; the box's own words follow it unchanged.
void ErrorTextTest::QuotedTextShownWhole()
{
    QFETCH(QString, quoted);
    QFETCH(QString, shown);
    const std::string Message = ("'" + quoted + "' ist kein gültiger Integerwert").toStdString();
    QCOMPARE(QString::fromStdString(ErrorBoxText(Message)), "'" + shown + "' ist kein gültiger Integerwert.");
}

void ErrorTextTest::OwnWordsReadLeftToRight_data()
{
    QTest::addColumn<QString>("quoted");
    QTest::newRow("Latin") << "abc";
    QTest::newRow("Hebrew") << "\u05E9\u05DC\u05D5\u05DD";
    QTest::newRow("Arabic and digits") << "\u0645\u0631\u062D\u0628\u0627 12";
    QTest::newRow("right-to-left override") << "\u202E12";
    QTest::newRow("right-to-left isolate") << "\u2067\u05D0";
}

// Laid out as the box lays it out, every character of "' ist kein
// gültiger Integerwert." stands right of the one before it.
void ErrorTextTest::OwnWordsReadLeftToRight()
{
    QFETCH(QString, quoted);
    const QString Own = QStringLiteral("' ist kein gültiger Integerwert.");
    const QString Text = QString::fromStdString(ErrorBoxText(("'" + quoted + Own.chopped(1)).toStdString()));
    const QString Shown = DisplayedMessage(Text, QFontMetrics(QGuiApplication::font()), 10000);
    QTextLayout Layout(Shown, QGuiApplication::font());
    Layout.beginLayout();
    const QTextLine Line = Layout.createLine();
    Layout.endLayout();
    const qsizetype OwnStart = Shown.size() - Own.size();
    QCOMPARE(Shown.mid(OwnStart), Own);
    for (qsizetype I = OwnStart; I + 1 < Shown.size(); ++I)
        QVERIFY2(Line.cursorToX(int(I)) < Line.cursorToX(int(I + 1)), qPrintable(QString::number(I - OwnStart)));
}

void ErrorTextTest::LongMessageShortenedInTheMiddle()
{
    const QFontMetrics Metrics(QGuiApplication::font());
    // Astral characters on both sides of every cut: no half pair may survive.
    const QString Pasted = QString(50000, u'7') + QStringLiteral("\U0001F600").repeated(25000);
    const QString Message = "'" + Pasted + "' ist kein gültiger Integerwert.";
    const QString Shown = DisplayedMessage(Message, Metrics, 600);
    QVERIFY(Metrics.horizontalAdvance(Shown) <= 600);
    QVERIFY(Shown.startsWith("'777"));
    QVERIFY(Shown.endsWith("' ist kein gültiger Integerwert."));
    QVERIFY(Shown.contains(u'\u2026'));
    for (qsizetype I = 0; I < Shown.size(); ++I) {
        if (Shown.at(I).isHighSurrogate())
            QVERIFY(I + 1 < Shown.size() && Shown.at(++I).isLowSurrogate());
        else
            QVERIFY(!Shown.at(I).isLowSurrogate());
    }
}

QTEST_MAIN(ErrorTextTest)
#include "ErrorTextTest.moc"
