# The rules that turn assets/ into the built asset folder the game reads, ${BOOMGRID_ASSET_OUT}:
#
#   assets/Sprites/<Atlas>/**/*.svg  rasterised, then packed into Atlases/<Atlas>.png + Atlases/<Atlas>.json
#                                    (sprite name = path below <Atlas> without extension, "Hero/idle_down_0")
#   assets/**/*.svg elsewhere        rasterised into a PNG of its own at the same path, for big pictures
#                                    that should not sit in an atlas (a large picture inside Sprites/ can
#                                    instead have a first-level folder of its own: it becomes a one-sprite
#                                    atlas, as Sprites/Splash does)
#   assets/Audio/*.json              synthesised into Audio/<name>.wav (instruments.json is the shared
#                                    instrument library, not a clip)
#   fonts of the Debian font packages copied into Fonts/
#   every other file                 copied unchanged to the same path (README.md notes and
#                                    non-SVG files under Sprites/ are left out)
#
# Files whose source is deleted stay in the output folder until it is cleaned.
# Every output has its own rule, so a build only redoes what changed; the globs re-run on
# every build (CONFIGURE_DEPENDS), so added and removed files are noticed.

# Sprite SVGs give their size in pixels at 64 per tile (width="64" height="64" for one tile),
# so that any SVG viewer, Tiled included, shows them at their size; this is how many pixels one
# tile becomes in the build. Change it here and every atlas follows.
set(BOOMGRID_PIXELS_PER_TILE 64 CACHE STRING "Sprite rasterisation scale in pixels per tile")
set(BOOMGRID_SVG_PIXELS_PER_TILE 64)
# rsvg-convert's zoom for that scale, with three decimals (CMake only does integer arithmetic).
math(EXPR _zoom_thousandths "${BOOMGRID_PIXELS_PER_TILE} * 1000 / ${BOOMGRID_SVG_PIXELS_PER_TILE}")
math(EXPR _zoom_whole "${_zoom_thousandths} / 1000")
math(EXPR _zoom_fraction "${_zoom_thousandths} % 1000 + 1000")
string(SUBSTRING "${_zoom_fraction}" 1 3 _zoom_fraction)
set(BOOMGRID_SVG_ZOOM "${_zoom_whole}.${_zoom_fraction}")
set(BOOMGRID_ATLAS_PADDING 2)
set(BOOMGRID_ATLAS_EXTRUDE 1)
set(BOOMGRID_ATLAS_MAX_SIZE 4096)

find_program(BOOMGRID_RSVG_CONVERT rsvg-convert)
if(NOT BOOMGRID_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert was not found; it rasterises the sprite SVGs. "
                      "Install the Debian package librsvg2-bin (scripts/install-deps does).")
endif()

set(_assets_src "${PROJECT_SOURCE_DIR}/assets")
set(_assets_out "${BOOMGRID_ASSET_OUT}")
set(_assets_work "${CMAKE_BINARY_DIR}/asset-work")
set(_asset_outputs "")

function(_boomgrid_rasterise svg png)
  get_filename_component(_dir "${png}" DIRECTORY)
  file(RELATIVE_PATH _shown "${_assets_src}" "${svg}")
  add_custom_command(
    OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${_dir}"
    COMMAND "${BOOMGRID_RSVG_CONVERT}" --zoom "${BOOMGRID_SVG_ZOOM}" --output "${png}" "${svg}"
    DEPENDS "${svg}"
    COMMENT "Rasterising ${_shown}"
    VERBATIM)
endfunction()

# --- plain data files and standalone pictures --------------------------------------------
file(GLOB_RECURSE _all_assets CONFIGURE_DEPENDS RELATIVE "${_assets_src}" "${_assets_src}/*")
list(SORT _all_assets)
foreach(_rel IN LISTS _all_assets)
  get_filename_component(_name "${_rel}" NAME)
  if(_rel MATCHES "^(Audio|Sprites)/" OR _name MATCHES "^\\." OR _name STREQUAL "README.md")
    continue()  # sound and sprite sources have their own rules; notes are not assets
  endif()
  if(_rel MATCHES "\\.svg$")
    string(REGEX REPLACE "\\.svg$" ".png" _png_rel "${_rel}")
    _boomgrid_rasterise("${_assets_src}/${_rel}" "${_assets_out}/${_png_rel}")
    list(APPEND _asset_outputs "${_assets_out}/${_png_rel}")
    continue()
  endif()
  add_custom_command(
    OUTPUT "${_assets_out}/${_rel}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${_assets_src}/${_rel}" "${_assets_out}/${_rel}"
    DEPENDS "${_assets_src}/${_rel}"
    COMMENT "Copying ${_rel}"
    VERBATIM)
  list(APPEND _asset_outputs "${_assets_out}/${_rel}")
endforeach()

# --- sprite atlases ---------------------------------------------------------------------
file(GLOB_RECURSE _sprite_svgs CONFIGURE_DEPENDS RELATIVE "${_assets_src}/Sprites" "${_assets_src}/Sprites/*.svg")
list(SORT _sprite_svgs)
set(_atlases "")
foreach(_rel IN LISTS _sprite_svgs)
  if(NOT _rel MATCHES "^([^/]+)/(.+)\\.svg$")
    message(WARNING "assets/Sprites/${_rel} is not inside an atlas folder (assets/Sprites/<Atlas>/...); skipped")
    continue()
  endif()
  set(_atlas "${CMAKE_MATCH_1}")
  set(_sprite "${CMAKE_MATCH_2}")
  set(_svg "${_assets_src}/Sprites/${_rel}")
  set(_png "${_assets_work}/Sprites/${_atlas}/${_sprite}.png")
  _boomgrid_rasterise("${_svg}" "${_png}")
  if(NOT _atlas IN_LIST _atlases)
    list(APPEND _atlases "${_atlas}")
    set(_list_${_atlas} "")
    set(_deps_${_atlas} "")
  endif()
  string(APPEND _list_${_atlas} "${_sprite}\t${_png}\t${_svg}\n")
  list(APPEND _deps_${_atlas} "${_png}" "${_svg}")
endforeach()

foreach(_atlas IN LISTS _atlases)
  # The list is only rewritten when its text changes, so configuring again rebuilds nothing.
  set(_sprite_list "${_assets_work}/atlas-lists/${_atlas}.tsv")
  file(CONFIGURE OUTPUT "${_sprite_list}" CONTENT "${_list_${_atlas}}" @ONLY)
  set(_page "${_assets_out}/Atlases/${_atlas}.png")
  set(_index "${_assets_out}/Atlases/${_atlas}.json")
  add_custom_command(
    OUTPUT "${_page}" "${_index}"
    COMMAND boomgrid_pack_atlas --name "${_atlas}" --sprites "${_sprite_list}" --out-dir "${_assets_out}/Atlases"
            --pixels-per-tile "${BOOMGRID_PIXELS_PER_TILE}" --padding "${BOOMGRID_ATLAS_PADDING}"
            --extrude "${BOOMGRID_ATLAS_EXTRUDE}" --max-size "${BOOMGRID_ATLAS_MAX_SIZE}"
    DEPENDS boomgrid_pack_atlas "${_sprite_list}" ${_deps_${_atlas}}
    COMMENT "Packing atlas ${_atlas}"
    VERBATIM)
  list(APPEND _asset_outputs "${_page}" "${_index}")
endforeach()

# --- sound clips ------------------------------------------------------------------------
set(_instruments "${_assets_src}/Audio/instruments.json")
file(GLOB_RECURSE _sound_sources CONFIGURE_DEPENDS RELATIVE "${_assets_src}/Audio" "${_assets_src}/Audio/*.json")
list(SORT _sound_sources)
foreach(_rel IN LISTS _sound_sources)
  if(_rel STREQUAL "instruments.json")
    continue()
  endif()
  string(REGEX REPLACE "\\.json$" ".wav" _wav_rel "${_rel}")
  set(_wav "${_assets_out}/Audio/${_wav_rel}")
  add_custom_command(
    OUTPUT "${_wav}"
    COMMAND boomgrid_synth --instruments "${_instruments}" "${_assets_src}/Audio/${_rel}" --output "${_wav}"
    DEPENDS boomgrid_synth "${_assets_src}/Audio/${_rel}" "${_instruments}"
    COMMENT "Synthesising Audio/${_wav_rel}"
    VERBATIM)
  list(APPEND _asset_outputs "${_wav}")
endforeach()

# --- fonts ------------------------------------------------------------------------------
# <asset name>|<file of the Debian package>|required or optional
set(_fonts
    "LeagueSpartan-Bold|/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf|required"
    "LeagueSpartan-Black|/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf|required"
    "OpenSans-Regular|/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf|required"
    "OpenSans-Bold|/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf|required"
    "OpenSans-SemiBold|/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf|optional")
foreach(_font IN LISTS _fonts)
  string(REPLACE "|" ";" _parts "${_font}")
  list(GET _parts 0 _font_name)
  list(GET _parts 1 _font_file)
  list(GET _parts 2 _font_need)
  if(NOT EXISTS "${_font_file}")
    if(_font_need STREQUAL "required")
      message(FATAL_ERROR "Font ${_font_file} is missing; install fonts-league-spartan and fonts-open-sans "
                          "(scripts/install-deps does).")
    endif()
    continue()
  endif()
  get_filename_component(_font_ext "${_font_file}" LAST_EXT)
  set(_font_out "${_assets_out}/Fonts/${_font_name}${_font_ext}")
  add_custom_command(
    OUTPUT "${_font_out}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${_font_file}" "${_font_out}"
    DEPENDS "${_font_file}"
    COMMENT "Copying font ${_font_name}"
    VERBATIM)
  list(APPEND _asset_outputs "${_font_out}")
endforeach()

add_custom_target(boomgrid_assets ALL DEPENDS ${_asset_outputs})
