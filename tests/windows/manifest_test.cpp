// The manifests of sorbel.exe and sorbel-keys.exe, read back from the files
// as Windows reads them: one RT_MANIFEST resource, id 1, which the system's
// own parser takes (CreateActCtx), declaring Windows 10 and 11, the user's own
// rights, the DPI awareness Qt sets, UTF-8 for narrow strings and long paths,
// with the project's name and version. This program carries the same
// manifest, and shows that the system honours it.
//   manifest_test.exe SORBEL_EXE SORBEL_KEYS_EXE
#include <QXmlStreamReader>
#include <QtTest>
#include <map>
#include <vector>

#include <windows.h>

namespace {

const QString kWindows10 = QStringLiteral("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}");

BOOL CALLBACK AddName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
    reinterpret_cast<std::vector<ULONG_PTR>*>(names)->push_back(
        IS_INTRESOURCE(name) ? reinterpret_cast<ULONG_PTR>(name) : ~ULONG_PTR{0});
    return TRUE;
}

// What a manifest says, element by element: "name" for the element's text,
// "name@attribute" for an attribute, "namespace:name" for its namespace;
// repeated ones joined by spaces.
std::map<QString, QString> Read(const QByteArray& xml, QString& error) {
    std::map<QString, QString> found;
    const auto add = [&found](const QString& key, const QString& value) {
        QString& slot = found[key];
        slot += (slot.isEmpty() ? QString() : QStringLiteral(" ")) + value;
    };
    QXmlStreamReader reader(xml);
    QString element;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            element = reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                add(element + QLatin1Char('@') + attribute.qualifiedName().toString(), attribute.value().toString());
            }
            add(QStringLiteral("namespace:") + element, reader.namespaceUri().toString());
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace() && !element.isEmpty()) add(element, reader.text().toString());
            break;
        case QXmlStreamReader::EndElement:
            element.clear();
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) error = reader.errorString();
    return found;
}

}  // namespace

class ManifestTest : public QObject {
    Q_OBJECT
public:
    explicit ManifestTest(QStringList programs) : programs_(std::move(programs)) {}

private slots:
    void eachProgramCarriesItsManifest_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QVERIFY2(programs_.size() == 2, "usage: manifest_test SORBEL_EXE SORBEL_KEYS_EXE");
        QTest::newRow("sorbel.exe") << programs_[0] << QStringLiteral("SorbelDentaku.sorbel")
                                    << QStringLiteral("Sorbel電卓");
        QTest::newRow("sorbel-keys.exe") << programs_[1] << QStringLiteral("SorbelDentaku.sorbel-keys")
                                         << QStringLiteral("Sorbel電卓 sorbel-keys");
    }

    void eachProgramCarriesItsManifest() {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QFETCH(QString, description);
        const std::wstring path = QDir::toNativeSeparators(program).toStdWString();
        HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        QVERIFY2(module != nullptr, qPrintable(QStringLiteral("cannot read %1: error %2").arg(program).arg(GetLastError())));
        std::vector<ULONG_PTR> names;
        EnumResourceNamesW(module, RT_MANIFEST, AddName, reinterpret_cast<LONG_PTR>(&names));
        QByteArray xml;
        if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
            const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
            xml = QByteArray(bytes, static_cast<qsizetype>(SizeofResource(module, found)));
        }
        FreeLibrary(module);
        // Only one: a second (a linker's default one, say) would be ignored or refused.
        QVERIFY2(names.size() == 1 && names[0] == 1,
                 qPrintable(QStringLiteral("%1 manifest resources, the first id %2").arg(names.size()).arg(names.empty() ? 0 : names[0])));

        QString error;
        const std::map<QString, QString> manifest = Read(xml, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const auto says = [&manifest](const char* key) {
            const auto it = manifest.find(QString::fromLatin1(key));
            return it == manifest.end() ? QStringLiteral("(missing)") : it->second;
        };
        QCOMPARE(says("assemblyIdentity@name"), name);
        QCOMPARE(says("assemblyIdentity@version"), QStringLiteral(SORBEL_VERSION4));
        QCOMPARE(says("assemblyIdentity@processorArchitecture"), QStringLiteral("amd64"));
        QCOMPARE(says("description"), description);
        QCOMPARE(says("supportedOS@Id"), kWindows10);
        QCOMPARE(says("requestedExecutionLevel@level"), QStringLiteral("asInvoker"));
        QCOMPARE(says("requestedExecutionLevel@uiAccess"), QStringLiteral("false"));
        QCOMPARE(says("dpiAwareness"), QStringLiteral("PerMonitorV2"));
        QCOMPARE(says("namespace:dpiAwareness"), QStringLiteral("http://schemas.microsoft.com/SMI/2016/WindowsSettings"));
        QCOMPARE(says("activeCodePage"), QStringLiteral("UTF-8"));
        QCOMPARE(says("namespace:activeCodePage"), QStringLiteral("http://schemas.microsoft.com/SMI/2019/WindowsSettings"));
        QCOMPARE(says("longPathAware"), QStringLiteral("true"));
        QCOMPARE(says("namespace:longPathAware"), QStringLiteral("http://schemas.microsoft.com/SMI/2016/WindowsSettings"));

        // The system's own reader of manifests takes it: one it refused would
        // stop the program from starting at all.
        ACTCTXW context{};
        context.cbSize = sizeof context;
        context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        context.lpSource = path.c_str();
        context.lpResourceName = MAKEINTRESOURCEW(1);
        const HANDLE activation = CreateActCtxW(&context);
        QVERIFY2(activation != INVALID_HANDLE_VALUE, qPrintable(QStringLiteral("CreateActCtx: error %1").arg(GetLastError())));
        ReleaseActCtx(activation);
    }

    // What the same manifest does to this program: the Windows version is
    // told as it is (a program without it hears of Windows 8 at most), and
    // narrow strings are UTF-8.
    void theSystemHonoursIt() {
        OSVERSIONINFOW version{};
        version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        QVERIFY(GetVersionExW(&version));
#pragma GCC diagnostic pop
        qInfo("Windows %lu.%lu.%lu", version.dwMajorVersion, version.dwMinorVersion, version.dwBuildNumber);
        QCOMPARE(version.dwMajorVersion, DWORD{10});
        QCOMPARE(GetACP(), UINT{CP_UTF8});
    }

private:
    QStringList programs_;
};

int main(int argc, char* argv[]) {
    // The two programs are this test's own arguments, not Qt Test's.
    std::vector<char*> testArguments{argv[0]};
    QStringList programs;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') {
            testArguments.push_back(argv[i]);
        } else {
            programs.append(QString::fromLocal8Bit(argv[i]));
        }
    }
    QCoreApplication app(argc, argv);
    ManifestTest test(programs);
    return QTest::qExec(&test, static_cast<int>(testArguments.size()), testArguments.data());
}

#include "manifest_test.moc"
