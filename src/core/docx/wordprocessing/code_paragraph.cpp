#include "docx/wordprocessing/code_paragraph.hpp"

#include <utility>

#include "docx/packaging/package.hpp"
#include "docx/wordprocessing/run_xml.hpp"
#include "docx/wordprocessing/xml_text.hpp"

namespace velloran::docx {
namespace {

constexpr std::size_t block_size = 1 << 20;
constexpr const char* marker_name = "velloran-code-runs";

std::string marker_text(unsigned number) {
    return "<?" + std::string(marker_name) + " " + std::to_string(number) + "?>";
}

// A processing instruction that stands after a paragraph's children while it lives: where
// the held runs go in the part's serialised text.
class RunsMarker {
public:
    RunsMarker(pugi::xml_node paragraph, unsigned number)
        : marker_(paragraph.append_child(pugi::node_pi)) {
        marker_.set_name(marker_name);
        marker_.set_value(std::to_string(number).c_str());
    }
    ~RunsMarker() { marker_.parent().remove_child(marker_); }
    RunsMarker(const RunsMarker&) = delete;
    RunsMarker& operator=(const RunsMarker&) = delete;

private:
    pugi::xml_node marker_;
};

// The text of `part` with a marker after the children of `paragraph`, and the marker's text.
// A marker that the part's own text lacks occurs exactly once in it, whatever the part
// holds (a CDATA section, say) and however it was parsed.
std::pair<std::string, std::string> text_with_marker(const Package& package, std::string_view part,
                                                     pugi::xml_node paragraph) {
    const std::string text_without = package.part_text(part);
    unsigned number = 0;
    while (text_without.find(marker_text(number)) != std::string::npos) ++number;
    const RunsMarker marker(paragraph, number);
    return {package.part_text(part), marker_text(number)};
}

}  // namespace

void CodeParagraph::append_run(std::string_view text) {
    std::string scratch;
    const std::string_view safe = xml_safe_text(text, scratch);
    if (!last_run_) {
        last_run_.emplace(safe);
        return;
    }
    append_run_xml(block_with_room(), *last_run_);
    last_run_->assign(safe);
}

std::string& CodeParagraph::block_with_room() {
    // Blocks rather than one string: a growing string would copy the whole text again and
    // again, and briefly need half as much memory again.
    if (blocks_.empty() || blocks_.back().size() >= block_size) {
        blocks_.emplace_back().reserve(block_size + 4096);
    }
    return blocks_.back();
}

void CodeParagraph::drop_final_line_break() {
    if (last_run_ && (last_run_->ends_with('\n') || last_run_->ends_with('\r'))) {
        last_run_->pop_back();
    }
}

void CodeParagraph::discard_runs() {
    blocks_.clear();
    last_run_.reset();
}

void CodeParagraph::move_runs_into_tree() {
    std::string last_run_xml;
    for (const std::string_view xml : runs_xml(last_run_xml)) append_runs_to_tree(paragraph_, xml);
    discard_runs();
}

std::vector<std::string_view> CodeParagraph::runs_xml(std::string& last_run_xml) const {
    std::vector<std::string_view> runs(blocks_.begin(), blocks_.end());
    if (last_run_) {
        append_run_xml(last_run_xml, *last_run_);
        runs.emplace_back(last_run_xml);
    }
    return runs;
}

std::string CodeParagraph::write(const Package& package, std::string_view part) const {
    if (!holds_runs()) return package.write();
    const auto [text, marker] = text_with_marker(package, part, paragraph_);
    const std::size_t at = text.find(marker);
    std::string last_run_xml;
    std::vector<std::string_view> fragments = runs_xml(last_run_xml);
    fragments.insert(fragments.begin(), std::string_view(text).substr(0, at));
    fragments.push_back(std::string_view(text).substr(at + marker.size()));
    return package.write(part, fragments);
}

}  // namespace velloran::docx
