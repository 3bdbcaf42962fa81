#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velloran::exhibit {

// Whether a source file's text shows that it starts a program. `path` is the file's path
// below the source root with `/` between folders; its extension picks the language, and its
// name the WeChat mini program's `app.js` and `app.ts`. What stands in comments and inside
// string literals does not count. Linear in the text's length.
//
// What counts, by language:
//  - Java: a `main` method, public and static, void, taking `String[]` or `String...`;
//    `@SpringBootApplication`. Kotlin: `fun main(` at the start of a line (top level),
//    `@SpringBootApplication`.
//  - Python: `__name__` compared with "__main__" or '__main__', either side first.
//  - Go: `package main` and `func main()`, both.
//  - C, C++, Objective-C: a definition of `main`, `wmain`, `_tmain`, `WinMain`, `wWinMain`
//    or `_tWinMain` whose return type stands before it on its line (`int main(`,
//    `int WINAPI WinMain(`) or alone on the line before; `UIApplicationMain(` and
//    `NSApplicationMain(` calls; `@interface AppDelegate` declared an application delegate.
//  - C#: a static `Main` returning void, int, Task or Task<int>; top-level statements do not
//    count.
//  - Dart: `main(` at the start of a line, after a return type or none.
//  - Swift: `@main`, `@UIApplicationMain`, `@NSApplicationMain`, `UIApplicationMain(`, a
//    class AppDelegate that declares itself an application delegate.
//  - JavaScript and TypeScript (.js, .jsx, .mjs, .ts, .tsx): a call that starts the app:
//    `createApp(`, `new Vue(`, `ReactDOM.render(`, `createRoot(`, `hydrateRoot(`,
//    `bootstrapApplication(`, or `platformBrowserDynamic(` with `bootstrapModule(`; in
//    `app.js` and `app.ts` also `App({`. A name only imported is no call.
//  - Rust: `fn main()`.
// Any other file, PHP's and Ruby's among them, shows none.
bool shows_program_entry(std::string_view path, std::string_view text);

// The activities an Android manifest starts from the launcher: those whose intent filter
// holds both the action `android.intent.action.MAIN` and the category
// `android.intent.category.LAUNCHER`, by `android:name` as written (".MainActivity",
// "com.example.app.MainActivity"), and for such an `<activity-alias>` its
// `android:targetActivity`; in document order, each once. Empty when the text is no
// well-formed XML.
std::vector<std::string> launcher_activities(std::string_view manifest_text);

// The manifest's `package` attribute; empty when it has none or the text is no well-formed
// XML.
std::string manifest_package(std::string_view manifest_text);

// The path, without extension, that a source file of `activity` ends with: its class name
// with `/` for `.`, the package put before a name that begins with `.` or holds no dot, and
// a nested class (`Outer$Inner`) in its outer class's file. ".MainActivity" in
// "com.example.app" gives "com/example/app/MainActivity".
std::string activity_source_suffix(std::string_view activity, std::string_view package);

}  // namespace velloran::exhibit
