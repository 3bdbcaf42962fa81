/*
 * Checks how shows_program_entry tells from a path and a source text whether a file starts a
 * program. Tables of EntryCase rows, grouped by language, feed the fixture ProgramEntryTest, and
 * one parameterised body passes a row's path and text to the function and compares the answer with
 * the row's flag. Rows that expect true show the accepted forms of an entry point; rows that
 * expect false are mostly near misses, such as the same words in a comment, a string or a longer
 * name. No file is created, because path and text go straight from the row to the function. A
 * further form or language needs new rows, not a new test body.
 */
#include "exhibit/entry_content.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velloran::exhibit {
namespace {

// One row of a table: a file as the function sees it, and the answer it must give.
struct EntryCase {
    // Becomes the last part of the test's name, so GoogleTest accepts only letters, digits and
    // underscores here, and it must be unique within its table. Different tables may reuse a name,
    // as Java and Kotlin do with SpringBootAnnotation, since the table's prefix keeps them apart.
    std::string name;
    // The answer depends on the path as well as the text: createApp(App).mount('#app') is an entry
    // in src/main.js and none in src/App.vue.
    std::string path;
    // The whole content of the file, with \n as line end. Several rows turn on where a line or a
    // comment ends, so the line breaks are part of the case.
    std::string text;
    // The expected answer, true when the file must count as a program entry.
    bool entry;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of EntryCase. Without it a failing row would be shown as a dump of the struct's raw bytes.
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.path << " (" << c.name << ')'; }

// Carries no state of its own. It exists so that the tables below can be instantiated on one
// suite, each under a prefix that must differ from the others.
class ProgramEntryTest : public ::testing::TestWithParam<EntryCase> {};

// Runs once for each row of each table. The assertion itself prints only two booleans, so the row
// is identified by the test name from case_name and the parameter text from PrintTo.
TEST_P(ProgramEntryTest, IsToldByTheCode) {
    EXPECT_EQ(shows_program_entry(GetParam().path, GetParam().text), GetParam().entry);
}

// Gives a test the row's name in place of GoogleTest's running number, for example
// Java/ProgramEntryTest.IsToldByTheCode/MainMethod, so that a filter keeps selecting the same row
// when others are inserted before it. The generic parameter spares writing out
// TestParamInfo<EntryCase>.
const auto case_name = [](const auto& info) { return info.param.name; };

// A Java main has to be static and take a String array, whether written String[] args, String...
// args or String args[], with its modifiers in any order. The Spring Boot annotation is enough
// without a main. The false rows guard against plain text search: the complete signature stands in
// a line comment, a Javadoc block and a string literal, and Launcher.main(a) is a call, not a
// declaration.
INSTANTIATE_TEST_SUITE_P(
    Java, ProgramEntryTest,
    ::testing::Values(
        EntryCase{"MainMethod", "src/com/acme/App.java",
                  "package com.acme;\n\npublic class App {\n"
                  "    public static void main(String[] args) {\n        run(args);\n    }\n}\n",
                  true},
        EntryCase{"ModifiersInAnyOrderVarargs", "Tool.java",
                  "class Tool {\n  /** Starts the tool. */\n"
                  "  static public final void main(String... args) {}\n}\n",
                  true},
        EntryCase{"CStyleArray", "Tool.java",
                  "class Tool { public static void main(final String args[]) {} }", true},
        EntryCase{"SpringBootAnnotation", "DemoApplication.java",
                  "@SpringBootApplication\npublic class DemoApplication {\n}\n", true},
        EntryCase{"MainInLineComment", "Tool.java",
                  "class Tool {\n    // public static void main(String[] args) {}\n}\n", false},
        EntryCase{"MainInJavadoc", "Tool.java",
                  "/**\n * public static void main(String[] args)\n */\nclass Tool {}\n", false},
        EntryCase{"MainInString", "Tool.java",
                  "class Tool { String s = \"public static void main(String[] a) {\"; }", false},
        EntryCase{"NotStatic", "Tool.java", "class Tool { public void main(String[] args) {} }",
                  false},
        EntryCase{"CallOfAnotherMain", "Tool.java",
                  "class Tool { void go(String[] a) { Launcher.main(a); mainWindow(a); } }",
                  false}),
    case_name);

// Kotlin's main is a top-level function, with or without parameters, and may be a suspend function
// with an expression body. The row MethodInAClass holds the same words, fun main() {}, one brace
// level deeper and expects false, so the nesting has to be taken into account and not just the
// signature.
INSTANTIATE_TEST_SUITE_P(
    Kotlin, ProgramEntryTest,
    ::testing::Values(
        EntryCase{"TopLevelMain", "src/main/kotlin/App.kt",
                  "package demo\n\nfun main(args: Array<String>) {\n    println(args.size)\n}\n",
                  true},
        EntryCase{"SuspendMain", "App.kt", "suspend fun main() = coroutineScope {\n}\n", true},
        EntryCase{"SpringBootAnnotation", "DemoApplication.kt",
                  "@SpringBootApplication\nclass DemoApplication\n", true},
        EntryCase{"MethodInAClass", "Tool.kt", "class Tool {\n    fun main() {}\n}\n", false},
        EntryCase{"MainInComment", "Tool.kt", "// fun main() {}\nclass Tool\n", false}),
    case_name);

// A file that names "__main__" only in a string, not compared with `__name__`, is no entry.
INSTANTIATE_TEST_SUITE_P(
    Python, ProgramEntryTest,
    ::testing::Values(
        EntryCase{"DoubleQuoted", "tool/cli.py",
                  "def main():\n    pass\n\nif __name__ == \"__main__\":\n    main()\n", true},
        EntryCase{"SingleQuotedNoSpaces", "run.py", "if __name__=='__main__':\n    run()\n",
                  true},
        EntryCase{"LiteralFirst", "run.py", "if \"__main__\" == __name__:\n    run()\n", true},
        EntryCase{"InComment", "run.py", "# if __name__ == \"__main__\":\ndef run(): pass\n",
                  false},
        EntryCase{"InDocstring", "run.py",
                  "\"\"\"Usage:\n\n    if __name__ == '__main__': run()\n\"\"\"\n", false},
        EntryCase{"NamedOnlyInAString", "log.py",
                  "import logging\nLOG = logging.getLogger(\"__main__\")\n", false},
        EntryCase{"OtherModuleName", "run.py", "if __name__ == \"__mainly__\":\n    run()\n",
                  false}),
    case_name);

// Go needs two things together: the package clause must say main and the file must declare func
// main. Three rows have one without the other, the second part being absent, in a comment, or in
// package server. In MethodNamedMain a receiver stands between func and the name, which makes it a
// method of Server, so it does not count even though the package is main.
INSTANTIATE_TEST_SUITE_P(
    Go, ProgramEntryTest,
    ::testing::Values(
        EntryCase{"PackageAndFuncMain", "cmd/server/main.go",
                  "package main\n\nimport \"fmt\"\n\nfunc main() {\n\tfmt.Println(\"up\")\n}\n",
                  true},
        EntryCase{"PackageMainWithoutFuncMain", "cmd/server/flags.go",
                  "package main\n\nfunc parseFlags() {}\n", false},
        EntryCase{"FuncMainInAnotherPackage", "server/run.go",
                  "package server\n\nfunc main() {}\n", false},
        EntryCase{"FuncMainInComment", "main.go", "package main\n\n// func main() {}\n", false},
        EntryCase{"MethodNamedMain", "main.go",
                  "package main\n\nfunc (s *Server) main() {}\n", false}),
    case_name);

// A definition counts, while a prototype or a call does not: int main(void); ends in a semicolon
// and return main(c, v); is a statement inside another function. The opening brace may be on the
// next line, and in GnuStyle the return type has a line to itself and a space precedes the
// parenthesis. WinMain and _tmain count like main, but mainWindow only begins with the word. For
// Objective-C the AppDelegate interface with its superclass is an entry, whereas the class
// extension, written with empty parentheses, is not.
INSTANTIATE_TEST_SUITE_P(
    CFamily, ProgramEntryTest,
    ::testing::Values(
        EntryCase{"IntMain", "src/main.c",
                  "#include <stdio.h>\n\nint main(int argc, char **argv)\n{\n    return 0;\n}\n",
                  true},
        EntryCase{"TrailingReturnType", "app.cpp", "auto main() -> int {\n    return 0;\n}\n",
                  true},
        EntryCase{"WinMain", "win/app.cpp",
                  "int WINAPI WinMain(HINSTANCE h, HINSTANCE p, LPSTR cmd, int show) {\n}\n",
                  true},
        EntryCase{"TcharMain", "tool.cpp", "int _tmain(int argc, _TCHAR* argv[])\n{\n}\n", true},
        EntryCase{"GnuStyle", "tool.c", "int\nmain (int argc, char **argv)\n{\n}\n", true},
        EntryCase{"InLineComment", "tool.c", "// int main() { return 0; }\nint x;\n", false},
        EntryCase{"InBlockComment", "tool.c", "/*\nint main(void) {\n}\n*/\n", false},
        EntryCase{"InRawString", "tool.cpp", "const char *s = R\"(\nint main() {\n)\";\n",
                  false},
        EntryCase{"Prototype", "tool.h", "int main(void);\n", false},
        EntryCase{"Call", "tool.c", "int run(int c, char **v) {\n    return main(c, v);\n}\n",
                  false},
        EntryCase{"MainWindow", "ui.cpp", "void mainWindow(Window *w) {\n}\n", false},
        EntryCase{"ObjectiveCMain", "ios/main.m",
                  "int main(int argc, char * argv[]) {\n    @autoreleasepool {\n"
                  "        return UIApplicationMain(argc, argv, nil, nil);\n    }\n}\n",
                  true},
        EntryCase{"ObjectiveCAppDelegate", "ios/AppDelegate.h",
                  "#import <UIKit/UIKit.h>\n\n@interface AppDelegate : UIResponder "
                  "<UIApplicationDelegate>\n\n@property (strong, nonatomic) UIWindow *window;\n\n"
                  "@end\n",
                  true},
        EntryCase{"ObjectiveCClassExtension", "ios/AppDelegate.m",
                  "@interface AppDelegate ()\n@end\n\n@implementation AppDelegate\n@end\n",
                  false}),
    case_name);

// C# needs a static Main with a capital M, returning void, int, Task or Task<int>, as a block or
// an expression body. In AttributeBefore the attribute sits on the line above the method and must
// not hide it. A file of top-level statements has no Main to find, and the expected answer for it
// is false.
INSTANTIATE_TEST_SUITE_P(
    CSharp, ProgramEntryTest,
    ::testing::Values(
        EntryCase{"StaticVoidMain", "Program.cs",
                  "class Program\n{\n    static void Main(string[] args)\n    {\n    }\n}\n", true},
        EntryCase{"AsyncTask", "Program.cs",
                  "public class Program {\n    public static async Task Main(string[] args) {}\n}",
                  true},
        EntryCase{"AttributeBefore", "Program.cs",
                  "class Program {\n    [STAThread]\n    static int Main() { return 0; }\n}", true},
        EntryCase{"TaskOfInt", "Program.cs",
                  "class P { internal static async Task<int> Main(string[] a) => 0; }", true},
        EntryCase{"TopLevelStatements", "Program.cs",
                  "using System;\n\nConsole.WriteLine(\"Hello\");\n", false},
        EntryCase{"NotStatic", "Form.cs", "class Form { public void Main() {} }", false},
        EntryCase{"MainInComment", "Form.cs", "class Form {\n    // static void Main() {}\n}",
                  false}),
    case_name);

// Dart allows main without a return type and with an arrow body, so main() => runApp(App()); has
// to count although it looks much like a call. As in Kotlin, the function must be at the top
// level: void main() {} inside class Tool expects false.
INSTANTIATE_TEST_SUITE_P(
    Dart, ProgramEntryTest,
    ::testing::Values(
        EntryCase{"FlutterMain", "lib/main.dart",
                  "import 'package:flutter/material.dart';\n\n"
                  "void main() {\n  runApp(const MyApp());\n}\n",
                  true},
        EntryCase{"AsyncMain", "bin/tool.dart", "Future<void> main() async {\n}\n", true},
        EntryCase{"NoReturnType", "bin/tool.dart", "main() => runApp(App());\n", true},
        EntryCase{"MethodInAClass", "lib/tool.dart", "class Tool {\n  void main() {}\n}\n",
                  false},
        EntryCase{"InComment", "lib/tool.dart", "// void main() {}\nclass Tool {}\n", false}),
    case_name);

// Swift marks the entry by an attribute, @main or @UIApplicationMain, or here by an app delegate
// class without one. The attribute must match as a whole word, since @MainActor begins almost
// alike and says nothing about program start. Likewise AppDelegateTests contains the delegate's
// name but is a test case class.
INSTANTIATE_TEST_SUITE_P(
    Swift, ProgramEntryTest,
    ::testing::Values(
        EntryCase{"MainAttribute", "Demo/DemoApp.swift",
                  "import SwiftUI\n\n@main\nstruct DemoApp: App {\n}\n", true},
        EntryCase{"ApplicationMainAttribute", "AppDelegate.swift",
                  "@UIApplicationMain\nclass AppDelegate: UIResponder {\n}\n", true},
        EntryCase{"AppDelegateClass", "AppDelegate.swift",
                  "import UIKit\n\nclass AppDelegate: UIResponder, UIApplicationDelegate {\n}\n",
                  true},
        EntryCase{"MainActorIsNoMain", "Model.swift", "@MainActor\nfinal class Model {\n}\n",
                  false},
        EntryCase{"AttributeInComment", "Model.swift", "// @main\nstruct Model {}\n", false},
        EntryCase{"DelegateTests", "AppDelegateTests.swift",
                  "class AppDelegateTests: XCTestCase {\n}\n", false}),
    case_name);

// A starter only imported, not called, makes no entry.
INSTANTIATE_TEST_SUITE_P(
    FrontEnd, ProgramEntryTest,
    ::testing::Values(
        EntryCase{"VueCreateApp", "src/main.js",
                  "import { createApp } from 'vue'\nimport App from './App.vue'\n\n"
                  "createApp(App).mount('#app')\n",
                  true},
        EntryCase{"VueTwo", "src/main.js", "new Vue({\n  render: h => h(App),\n}).$mount('#app')\n",
                  true},
        EntryCase{"ReactDomRender", "src/index.jsx",
                  "ReactDOM.render(<App />, document.getElementById('root'));\n", true},
        EntryCase{"ReactCreateRoot", "src/index.tsx",
                  "const root = ReactDOM.createRoot(\n  document.getElementById('root') as "
                  "HTMLElement\n);\nroot.render(<App />);\n",
                  true},
        EntryCase{"AngularModule", "src/main.ts",
                  "platformBrowserDynamic()\n  .bootstrapModule(AppModule)\n"
                  "  .catch(err => console.error(err));\n",
                  true},
        EntryCase{"AngularStandalone", "src/main.ts",
                  "bootstrapApplication(AppComponent, appConfig);\n", true},
        EntryCase{"MiniProgramApp", "app.js",
                  "App({\n  onLaunch() {\n  },\n  globalData: {}\n})\n", true},
        EntryCase{"ImportOnly", "src/plugin.js",
                  "import { createApp } from 'vue';\nexport default { name: 'Hello' };\n", false},
        EntryCase{"InComment", "src/main.js", "// createApp(App).mount('#app')\n", false},
        EntryCase{"InTemplateLiteral", "src/docs.js",
                  "export const hint = `call createApp(App)\nfirst`;\n", false},
        EntryCase{"ComponentRender", "src/Hello.js",
                  "export default {\n  render() { return h('div') }\n}\n", false},
        EntryCase{"ComponentNamedApp", "src/App.jsx",
                  "function App({ title }) {\n  return <h1>{title}</h1>;\n}\n", false},
        EntryCase{"MiniProgramPage", "pages/index/index.js", "Page({\n  data: {}\n})\n", false}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    Rust, ProgramEntryTest,
    ::testing::Values(
        EntryCase{"FnMain", "src/main.rs", "fn main() {\n    println!(\"hi\");\n}\n", true},
        EntryCase{"AsyncMain", "src/main.rs",
                  "#[tokio::main]\nasync fn main() -> Result<(), Box<dyn Error>> {\n}\n", true},
        EntryCase{"AfterLifetimes", "src/bin/tool.rs",
                  "impl<'a> Parser<'a> {\n    fn parse(&self) -> &'a str { \"\" }\n}\n\n"
                  "fn main() {}\n",
                  true},
        EntryCase{"InDocComment", "src/lib.rs", "/// fn main() {}\npub fn run() {}\n", false},
        EntryCase{"InNestedBlockComment", "src/lib.rs",
                  "/* outer /* inner */ fn main() {} */\npub fn run() {}\n", false},
        EntryCase{"OtherName", "src/lib.rs", "fn main_loop() {}\n", false}),
    case_name);

// Texts that look like entries but whose paths lead to false. The file named main has no
// extension, so its C text is not judged as C, and the script inside App.vue is not judged as
// JavaScript.
INSTANTIATE_TEST_SUITE_P(
    OtherFiles, ProgramEntryTest,
    ::testing::Values(
        EntryCase{"Php", "index.php", "<?php\nfunction main() {}\nmain();\n", false},
        EntryCase{"Ruby", "main.rb", "def main\nend\nmain if __FILE__ == $0\n", false},
        EntryCase{"NoExtension", "main", "int main() {}\n", false},
        EntryCase{"VueComponent", "src/App.vue",
                  "<script>\ncreateApp(App).mount('#app')\n</script>\n", false}),
    case_name);

}  // namespace
}  // namespace velloran::exhibit
