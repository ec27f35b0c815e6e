// The statistic-definitions file, applied to the definitions a repository starts with.
#include "fuzz/FuzzInput.h"
#include "platform/fs/File.h"
#include "repository/JxRepository.h"
#include "repository/StatsFile.h"

namespace jxfuzz {

std::vector<std::string> Seeds() {
    const jxrep::JxRepository repository;
    jxrep::WriteStatsFile(*repository.StatProps(), InFolder("seed.sys"));
    return {files::ReadAllBytes(InFolder("seed.sys"))};
}

void Feed(std::string_view bytes) {
    Put("jxstats.sys", bytes);
    const jxrep::JxRepository repository;
    jxrep::ReadStatsFile(*repository.StatProps(), InFolder("jxstats.sys"));
    jxrep::WriteStatsFile(*repository.StatProps(), InFolder("written.sys"));
}

}  // namespace jxfuzz
