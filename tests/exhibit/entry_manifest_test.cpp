/*
 * Checks the three functions that lead from an Android manifest to the source file of its start
 * screen. launcher_activities gives the names of the activities a launcher can open,
 * manifest_package gives the package, and activity_source_suffix joins such a name and the package
 * into the path of the class. The manifests are built as strings around a shared skeleton and a
 * shared launcher filter, so a test spells out just the part it is about.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "exhibit/entry_content.hpp"

namespace velloran::exhibit {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Ends in a line break and holds both the MAIN action and the LAUNCHER category, so it can be
// spliced in between an activity's start and end tags.
const std::string launcher_filter =
    "      <intent-filter>\n"
    "        <action android:name=\"android.intent.action.MAIN\" />\n"
    "        <category android:name=\"android.intent.category.LAUNCHER\" />\n"
    "      </intent-filter>\n";

// Wraps the given activities in a complete manifest. The root attributes follow the namespace
// declaration directly, so a value that is not empty must begin with a space. Passing an empty
// string gives a manifest without a package.
std::string manifest(const std::string& application, const std::string& root_attributes =
                                                          " package=\"com.example.app\"") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\"" +
           root_attributes + ">\n  <application android:label=\"@string/app_name\">\n" +
           application + "  </application>\n</manifest>\n";
}

// Three activities differ in their filters: none at all, the launcher filter, and a filter with
// SEND and DEFAULT. Just the second is returned, with its name as written, so the leading dot is
// not resolved against the package here.
TEST(LauncherActivities, AreThoseWhoseFilterHoldsMainAndLauncher) {
    const std::string text = manifest(
        "    <activity android:name=\".SettingsActivity\" />\n"
        "    <activity android:name=\".MainActivity\" android:exported=\"true\">\n" +
        launcher_filter +
        "    </activity>\n"
        "    <activity android:name=\"com.example.app.share.ShareActivity\">\n"
        "      <intent-filter>\n"
        "        <action android:name=\"android.intent.action.SEND\" />\n"
        "        <category android:name=\"android.intent.category.DEFAULT\" />\n"
        "      </intent-filter>\n"
        "    </activity>\n");
    EXPECT_THAT(launcher_activities(text), ElementsAre(".MainActivity"));
    EXPECT_EQ(manifest_package(text), "com.example.app");
}

// SplitActivity has both elements but in separate filters, and Android matches an intent against
// one filter at a time. Collecting them per activity instead of per filter would wrongly return
// it.
TEST(LauncherActivities, NeedActionAndCategoryInOneFilter) {
    const std::string text = manifest(
        "    <activity android:name=\".SplitActivity\">\n"
        "      <intent-filter>\n"
        "        <action android:name=\"android.intent.action.MAIN\" />\n"
        "      </intent-filter>\n"
        "      <intent-filter>\n"
        "        <category android:name=\"android.intent.category.LAUNCHER\" />\n"
        "      </intent-filter>\n"
        "    </activity>\n"
        "    <activity android:name=\".MainOnlyActivity\">\n"
        "      <intent-filter>\n"
        "        <action android:name=\"android.intent.action.MAIN\" />\n"
        "      </intent-filter>\n"
        "    </activity>\n");
    EXPECT_THAT(launcher_activities(text), IsEmpty());
}

// The alias yields its target, HomeActivity, and not its own name .Launcher. HomeActivity later
// appears with a launcher filter itself, which must not add it a second time. Its first element
// has no filter and adds nothing, so the order is set by the alias and then .KioskActivity.
TEST(LauncherActivities, GiveAnAliasItsTargetOnceInDocumentOrder) {
    const std::string text = manifest(
        "    <activity android:name=\"com.example.app.ui.HomeActivity\" />\n"
        "    <activity-alias android:name=\".Launcher\"\n"
        "        android:targetActivity=\"com.example.app.ui.HomeActivity\">\n" +
        launcher_filter +
        "    </activity-alias>\n"
        "    <activity android:name=\"com.example.app.ui.HomeActivity\">\n" +
        launcher_filter +
        "    </activity>\n"
        "    <activity android:name=\".KioskActivity\">\n" +
        launcher_filter + "    </activity>\n");
    EXPECT_THAT(launcher_activities(text),
                ElementsAre("com.example.app.ui.HomeActivity", ".KioskActivity"));
}

// The prefix is bound to the Android namespace by xmlns:a, so the lookup has to go by the
// namespace address and not by the customary prefix android.
TEST(LauncherActivities, ReadTheAndroidNamespaceByAnyPrefix) {
    const std::string text =
        "<manifest xmlns:a=\"http://schemas.android.com/apk/res/android\" package=\"org.demo\">"
        "<application><activity a:name=\".Start\"><intent-filter>"
        "<action a:name=\"android.intent.action.MAIN\"/>"
        "<category a:name=\"android.intent.category.LAUNCHER\"/>"
        "</intent-filter></activity></application></manifest>";
    EXPECT_THAT(launcher_activities(text), ElementsAre(".Start"));
}

TEST(LauncherActivities, AreNoneInTextThatIsNoWellFormedXml) {
    const std::string whole = manifest("    <activity android:name=\".MainActivity\">\n" +
                                       launcher_filter + "    </activity>\n");
    // Cut just before the activity's end tag: the launcher filter and the root's package attribute
    // are complete, yet both functions must return nothing because the document is never closed.
    const std::string cut_short = whole.substr(0, whole.find("</activity>"));
    EXPECT_THAT(launcher_activities(cut_short), IsEmpty());
    EXPECT_EQ(manifest_package(cut_short), "");
    EXPECT_THAT(launcher_activities("not xml at all <"), IsEmpty());
    EXPECT_THAT(launcher_activities(""), IsEmpty());
}

// A manifest without the package attribute is valid input, and the answer is an empty string
// rather than an error.
TEST(ManifestPackage, IsEmptyWhenTheBuildNamesIt) {
    EXPECT_EQ(manifest_package(manifest("", "")), "");
}

struct SuffixCase {
    std::string name;
    std::string activity;
    std::string package;
    std::string suffix;
};

void PrintTo(const SuffixCase& c, std::ostream* out) { *out << c.activity; }

class ActivitySourceSuffixTest : public ::testing::TestWithParam<SuffixCase> {};

// The suffix has slashes for dots and no file extension. A name that starts with a dot or has no
// dot is put under the package: .ui.LoginActivity in com.shop gives com/shop/ui/LoginActivity. A
// name with an inner dot is already complete and ignores the package. From com.x.Main$Launcher the
// part from the dollar sign on is dropped, since a nested class is written in the file of its
// outer class.
TEST_P(ActivitySourceSuffixTest, IsTheClassPathUnderThePackage) {
    EXPECT_EQ(activity_source_suffix(GetParam().activity, GetParam().package),
              GetParam().suffix);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ActivitySourceSuffixTest,
    ::testing::Values(
        SuffixCase{"RelativeToPackage", ".MainActivity", "com.example.app",
                   "com/example/app/MainActivity"},
        SuffixCase{"RelativeInSubpackage", ".ui.LoginActivity", "com.shop",
                   "com/shop/ui/LoginActivity"},
        SuffixCase{"FullyQualified", "com.x.Main", "com.example", "com/x/Main"},
        SuffixCase{"BareName", "MainActivity", "com.example.app", "com/example/app/MainActivity"},
        SuffixCase{"NoPackage", ".MainActivity", "", "MainActivity"},
        SuffixCase{"NestedClass", "com.x.Main$Launcher", "com.y", "com/x/Main"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velloran::exhibit
