#include "check.h"

#include <git2.h>
#include <stdlib.h>

/* A repository made in a temporary folder; the ignore rules and a regular expression over its
   configuration (PCRE2) are asked. */
int main(int argc, char **argv) {
    (void)argc;
    int major, minor, patch;
    git_libgit2_version(&major, &minor, &patch);
    char version[32];
    snprintf(version, sizeof version, "%d.%d.%d", major, minor, patch);
    if (report_version("libgit2", version, argv[1]) != 0) return 1;
    const int features = git_libgit2_features();
    printf("libgit2: threads %s, https %s, ssh %s\n", features & GIT_FEATURE_THREADS ? "on" : "off",
           features & GIT_FEATURE_HTTPS ? "on" : "off", features & GIT_FEATURE_SSH ? "on" : "off");

    git_libgit2_init();
    char folder[512];
    const char *temp = getenv("TEMP");
    snprintf(folder, sizeof folder, "%s/velloran-git-check", temp ? temp : ".");
    git_repository *repository = NULL;
    if (git_repository_init(&repository, folder, 0) != 0)
        return fail("libgit2", git_error_last()->message);
    git_ignore_add_rule(repository, "build/\n*.log\n");
    int ignored = 0;
    git_ignore_path_is_ignored(&ignored, repository, "build/out.txt");

    git_config *config = NULL;
    git_repository_config(&config, repository);
    git_config_set_string(config, "velloran.first", "main.cpp");
    git_config_iterator *iterator = NULL;
    int matches = 0;
    if (git_config_multivar_iterator_new(&iterator, config, "velloran.first", "^ma[i]n\\.") == 0) {
        git_config_entry *entry;
        while (git_config_next(&entry, iterator) == 0) ++matches;
        git_config_iterator_free(iterator);
    }
    git_config_free(config);
    git_repository_free(repository);
    git_libgit2_shutdown();
    printf("libgit2: build/ ignored %d, configuration matches %d\n", ignored, matches);
    return ignored == 1 && matches == 1 ? 0 : fail("libgit2", "wrong answers");
}
