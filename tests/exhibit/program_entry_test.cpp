// The program's entry among a project's files, read from a real tree: by the launcher its
// manifest names, by its text, by its name, and never a file of markup, styles or settings.
#include "exhibit/program_entry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exhibit/exhibit_order.hpp"
#include "platform/file_name_parts.hpp"
#include "support/temp_dir.hpp"

namespace velloran::exhibit {
namespace {

struct EntryCase {
    std::string name;
    // Paths are relative to the project's root, with forward slashes.
    std::vector<std::pair<std::string, std::string>> files;  // path and text
    std::string entry;                                        // none when empty
    // Left empty, the reason is not checked, only the file chosen.
    std::string reason = {};
};

class EntryOfAProjectTest : public ::testing::TestWithParam<EntryCase> {};

// Writes the case's files to a real directory, lists them as the search expects them, and compares
// the file found with the one wanted.
TEST_P(EntryOfAProjectTest, IsTheFileThatStartsTheProgram) {
    const testing::TempDir dir;
    const std::string root = dir.path().string();
    FileList files;
    for (const auto& [path, text] : GetParam().files) {
        dir.write(path, text);
        // For a path without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path
        // is the name: "run.py" stays "run.py".
        const std::string name = path.substr(path.rfind('/') + 1);
        files.emplace_back(root + "/" + path, name, std::string(split_file_name(name).extension));
    }
    // Sorting has to come before the search, because the entry found is an index into this list;
    // moving files afterwards would make it point at another one. It also means that the order in
    // which a case lists its files is not the order searched.
    sort_in_exhibit_order(files, root);
    const auto entry = find_program_entry(files, root);
    if (GetParam().entry.empty()) {
        // The message is built only when the check fails, which is when there is an entry to read
        // the index from.
        EXPECT_FALSE(entry) << files[entry->index].file_path();
        return;
    }
    // Ends the test when nothing is found, since the lines below read through the entry.
    ASSERT_TRUE(entry);
    EXPECT_EQ(files[entry->index].file_path(), root + "/" + GetParam().entry);
    if (!GetParam().reason.empty()) {
        EXPECT_EQ(entry_reason(entry->evidence), GetParam().reason);
    }
}

// Two activities are declared, and only the second has the MAIN action with the LAUNCHER category,
// so taking the first one would give the wrong file. The leading dot makes a name relative to the
// package: ".ui.HomeActivity" in com.x is com.x.ui.HomeActivity, which matches the path
// com/x/ui/HomeActivity.kt in the case below.
const std::string manifest =
    R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="com.x">
  <application android:name=".App">
    <activity android:name=".ui.SettingsActivity"/>
    <activity android:name=".ui.HomeActivity">
      <intent-filter>
        <action android:name="android.intent.action.MAIN"/>
        <category android:name="android.intent.category.LAUNCHER"/>
      </intent-filter>
    </activity>
  </application>
</manifest>
)";

// Most cases set the wanted file beside one that a simpler rule would choose. app.py has a telling
// name, but run.py has the main guard; server.go is known by its package and func main, not by its
// name; the example's main counts because src/lib.c starts nothing; index.ts wins by name as
// neither text starts a program. The last two expect no entry: a main inside a comment does not
// count, nor do app.css, main.yml and index.html despite their names. Case names become test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Projects, EntryOfAProjectTest,
    ::testing::Values(
        EntryCase{"SpringBootByItsAnnotation",
                  {{".github/workflows/main.yml", "on: push\n"},
                   {"docs/css/app.css", "body {}\n"},
                   {"src/main/java/com/shop/Util.java", "class Util {}\n"},
                   {"src/main/java/com/shop/ShopApplication.java",
                    "@SpringBootApplication\npublic class ShopApplication {}\n"}},
                  "src/main/java/com/shop/ShopApplication.java",
                  "the program's entry, recognised by its content"},
        // Spring Initializr's default package is com.example.demo: deep in the tree, a demo
        // folder is a package's name.
        EntryCase{"PackageNamedDemoBeforeAToolOfTheTopFolders",
                  {{"tools/Gen.java", "class Gen { public static void main(String[] a) {} }\n"},
                   {"src/main/java/com/example/demo/DemoApplication.java",
                    "@SpringBootApplication\npublic class DemoApplication {}\n"}},
                  "src/main/java/com/example/demo/DemoApplication.java"},
        EntryCase{"FrontEndThatCreatesTheAppNotTheMockData",
                  {{"mock/index.js", "module.exports = [{ id: 1 }]\n"},
                   {".eslintrc.js", "module.exports = {}\n"},
                   {"babel.config.js", "module.exports = {}\n"},
                   {"src/App.vue", "<template><div/></template>\n"},
                   {"src/main.js", "import App from './App.vue'\ncreateApp(App).mount('#app')\n"}},
                  "src/main.js"},
        EntryCase{"GoCommandWhoseNameDoesNotSayIt",
                  {{"internal/store/store.go", "package store\nfunc Open() {}\n"},
                   {"cmd/server/server.go", "package main\n\nfunc main() {\n}\n"}},
                  "cmd/server/server.go", "the program's entry, recognised by its content"},
        EntryCase{"AndroidLauncherActivity",
                  {{"app/src/main/AndroidManifest.xml", manifest},
                   {"app/src/main/java/com/x/App.kt", "class App : Application()\n"},
                   {"app/src/main/java/com/x/ui/SettingsActivity.kt", "class SettingsActivity\n"},
                   {"app/src/main/java/com/x/ui/HomeActivity.kt", "class HomeActivity\n"}},
                  "app/src/main/java/com/x/ui/HomeActivity.kt",
                  "the Android launcher activity its manifest names"},
        EntryCase{"ScriptThatRunsBeforeAModuleNamedApp",
                  {{"app.py", "def create():\n    pass\n"},
                   {"run.py", "import app\nif __name__ == '__main__':\n    app.create()\n"}},
                  "run.py"},
        EntryCase{"ExamplesOnlyWhenNothingElseStartsTheProgram",
                  {{"src/lib.c", "int add(int a, int b) { return a + b; }\n"},
                   {"examples/demo/main.c", "int main(void) { return 0; }\n"}},
                  "examples/demo/main.c"},
        EntryCase{"NameAloneAsTheLastResort",
                  {{"lib/util.ts", "export const x = 1\n"},
                   {"lib/index.ts", "export * from './util'\n"}},
                  "lib/index.ts", "the program's entry, recognised by its name"},
        EntryCase{"MainInACommentStartsNothing",
                  {{"src/tool.c", "// int main(void) lives elsewhere\nint tool;\n"},
                   {"src/lib.c", "int lib;\n"}},
                  ""},
        EntryCase{"NeverAStyleOrASetting",
                  {{"docs/css/app.css", "body {}\n"}, {".github/workflows/main.yml", "on: push\n"},
                   {"index.html", "<html></html>\n"}},
                  ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velloran::exhibit
