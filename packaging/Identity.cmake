# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later

# The program's identity, written here once. The application id names the
# desktop entry, the metainfo and the icons, and the window gives it to the
# desktop; the addresses go into the program (links/Addresses.h is generated
# from them), the metainfo, the manual page and the package. The product's
# own addresses use reserved example domains until real ones exist.
set(QUORVELLE_APP_ID example.quorvelle.Quorvelle)
set(QUORVELLE_WEB_SITE https://www.quorvelle.example/)
set(QUORVELLE_SUPPORT_EMAIL support@quorvelle.example)
set(QUORVELLE_CONVERTER_MAKER_NAME GraphicsMagick)
set(QUORVELLE_CONVERTER_MAKER_WEB_SITE http://www.graphicsmagick.org/)
