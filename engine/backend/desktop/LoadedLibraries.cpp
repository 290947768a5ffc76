#include "engine/backend/desktop/LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

namespace engine {

void KeepLoadedLibrariesMapped() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            // RTLD_NOLOAD only takes a reference; RTLD_NODELETE makes the later unload a no-op.
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace engine
