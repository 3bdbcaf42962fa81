#include "exhibit_run_start.hpp"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <string>

#include "remembered_fields.hpp"

namespace velloran::gui {
namespace {

// The files the run writes, each placed as the run places it: a relative name in the
// project folder.
QStringList written_files(const exhibit::ExhibitSettings& settings, const QDir& project) {
    QStringList files;
    if (!settings.request.output) return files;
    for (const std::string* name : {&settings.request.output_file, &settings.request.pdf_file,
                                    &settings.map_file}) {
        if (!name->empty()) files << project.absoluteFilePath(QString::fromStdString(*name));
    }
    return files;
}

// A folder that cannot be made is left to the run, which fails on it with its own account of
// why and writes nothing.
void create_output_folders(const exhibit::ExhibitSettings& settings, const QString& project_dir) {
    if (!QFileInfo(project_dir).isDir()) return;
    for (const QString& file : written_files(settings, QDir(project_dir))) {
        QDir().mkpath(QFileInfo(file).absolutePath());
    }
}

}  // namespace

std::variant<exhibit::ExhibitSettings, Refusal> ready_to_run(const ExhibitRequest& request) {
    auto settings = exhibit_settings_for(request);
    const auto* ready = std::get_if<exhibit::ExhibitSettings>(&settings);
    if (ready == nullptr) return settings;
    create_output_folders(*ready, request.project_dir);
    remember_fields(request.project_dir, {.software_name = request.software_name,
                                          .software_version = request.software_version,
                                          .owners = request.owners});
    return settings;
}

}  // namespace velloran::gui
