# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack: the package's maintainer is whoever builds it.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "$ENV{TRAMELA_MAINTAINER}")
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
    message(FATAL_ERROR "Who builds the package? Run `make package`, or set TRAMELA_MAINTAINER to \"Name <address>\".")
endif()
