#include "run_failure.hpp"

#include <new>

#include "config/configuration_error.hpp"
#include "docx/packaging/docx_error.hpp"
#include "platform/out_of_memory.hpp"
#include "platform/save_error.hpp"
#include "processors/source_read_error.hpp"
#include "run_error.hpp"

namespace velloran {
namespace {

using Kind = RunFailure::Kind;

Kind kind_of(SaveError::Step step) {
    switch (step) {
    case SaveError::Step::find_folder:
        return Kind::save_folder_missing;
    case SaveError::Step::create_file:
        return Kind::save_cannot_create;
    case SaveError::Step::find_free_name:
        return Kind::save_no_free_name;
    case SaveError::Step::write_file:
        break;
    }
    return Kind::save_cannot_write;
}

Kind kind_of(SourceReadError::Step step) {
    switch (step) {
    case SourceReadError::Step::open:
        return Kind::source_cannot_open;
    case SourceReadError::Step::read:
        return Kind::source_cannot_read;
    case SourceReadError::Step::reread:
        return Kind::source_changed;
    case SourceReadError::Step::decode:
        break;
    }
    return Kind::source_not_utf8;
}

Kind kind_of(ConfigurationError::Fault fault) {
    using Fault = ConfigurationError::Fault;
    switch (fault) {
    case Fault::cannot_read:
        return Kind::config_cannot_read;
    case Fault::not_utf8:
        return Kind::config_not_utf8;
    case Fault::not_json:
        return Kind::config_not_json;
    case Fault::number_too_large:
        return Kind::config_number_too_large;
    case Fault::nested_too_deep:
        return Kind::config_nested_too_deep;
    case Fault::not_an_object:
        return Kind::config_not_an_object;
    case Fault::wrong_value:
        return Kind::config_wrong_value;
    case Fault::wrong_entry:
        return Kind::config_wrong_entry;
    case Fault::no_source_folder:
        break;
    }
    return Kind::config_source_folder;
}

RunFailure save_failure(const SaveError& error) {
    return {.kind = kind_of(error.step()),
            .path = error.target(),
            .folder = error.folder(),
            .file_fault = error.fault(),
            .message = error.what()};
}

RunFailure source_failure(const SourceReadError& error) {
    return {.kind = kind_of(error.step()),
            .path = error.path(),
            .line = error.line_number(),
            .column = error.byte_offset(),
            .file_fault = error.file_fault(),
            .reason = error.reason(),
            .message = error.what()};
}

RunFailure configuration_failure(const ConfigurationError& error) {
    return {.kind = kind_of(error.fault()),
            .path = error.path(),
            .folder = error.folder(),
            .key = error.key(),
            .value = error.value(),
            .line = error.line(),
            .column = error.column(),
            .number = error.number(),
            .file_fault = error.file_fault(),
            .folder_fault = error.folder_fault(),
            .reason = error.reason(),
            .message = error.what()};
}

}  // namespace

RunFailure failure_of(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const RunError*>(&failure)) return error->failure();
    if (const auto* error = dynamic_cast<const SaveError*>(&failure)) return save_failure(*error);
    if (const auto* error = dynamic_cast<const SourceReadError*>(&failure)) {
        return source_failure(*error);
    }
    if (const auto* error = dynamic_cast<const ConfigurationError*>(&failure)) {
        return configuration_failure(*error);
    }
    if (const auto* error = dynamic_cast<const OutOfMemory*>(&failure)) {
        return {.kind = Kind::out_of_memory, .path = error->path(), .message = error->what()};
    }
    // Its own text says nothing a user can act on; where the run knew the file, it threw an
    // OutOfMemory naming it instead.
    if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) {
        return {.kind = Kind::out_of_memory, .message = "ran out of memory"};
    }
    if (dynamic_cast<const docx::DocxError*>(&failure) != nullptr) {
        return {.kind = Kind::document_failed, .message = failure.what()};
    }
    return {.message = failure.what()};
}

}  // namespace velloran
