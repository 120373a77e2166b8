# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack once the files are staged, to finish them as Debian's own
# tools would.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)

# The changelog, signed by whoever builds the package, compressed with no
# name and no time in it.
set(TRAMELA_MAINTAINER "$ENV{TRAMELA_MAINTAINER}")
configure_file(${CPACK_TRAMELA_CHANGELOG} ${root}/share/doc/tramela/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${root}/share/doc/tramela/changelog COMMAND_ERROR_IS_FATAL ANY)

# The compiler's notes in the binary serve nobody who installs it.
execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${root}/bin/tramela
                COMMAND_ERROR_IS_FATAL ANY)
