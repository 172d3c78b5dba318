# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later

# The product's web site and support address, for the metainfo, the manual
# page and the package: read from the one header that holds every address.
file(STRINGS ${CMAKE_SOURCE_DIR}/links/Addresses.h address_lines REGEX "QStringLiteral\\(\"")
foreach(line IN LISTS address_lines)
    if(line MATCHES "productWebSite = QStringLiteral\\(\"([^\"]+)\"\\)")
        set(QUORVELLE_WEB_SITE ${CMAKE_MATCH_1})
    elseif(line MATCHES "supportEmail = QStringLiteral\\(\"([^\"]+)\"\\)")
        set(QUORVELLE_SUPPORT_EMAIL ${CMAKE_MATCH_1})
    endif()
endforeach()
if(NOT QUORVELLE_WEB_SITE OR NOT QUORVELLE_SUPPORT_EMAIL)
    message(FATAL_ERROR "links/Addresses.h: product web site or support address not found")
endif()
