# One page of the manual: its Markdown rendered by cmark-gfm (tables on), the
# links to other pages pointed at their HTML, set in the page template under
# the page's heading as its title.
#   cmake -DCMARK=… -DSOURCE=page.md -DTEMPLATE=page.html.in -DOUTPUT=page.html -P render-page.cmake
# Anything cmark-gfm says on its error output fails the page.
cmake_minimum_required(VERSION 3.25)  # the policies of the project: "@title@" is a plain text here
execute_process(COMMAND ${CMARK} --extension table --to html ${SOURCE}
                OUTPUT_VARIABLE body ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "${SOURCE}: cmark-gfm failed (${status}): ${errors}")
endif()
string(REGEX REPLACE "href=\"([A-Za-z0-9_-]+)\\.md\"" "href=\"\\1.html\"" body "${body}")

file(STRINGS ${SOURCE} heading REGEX "^# " LIMIT_COUNT 1 ENCODING UTF-8)
if(heading STREQUAL "")
  message(FATAL_ERROR "${SOURCE}: the page has no heading (# …) to take its title from")
endif()
string(REGEX REPLACE "^# +" "" title "${heading}")
set(manualTitle "Rostera 利用の手引き")
if(NOT title STREQUAL manualTitle)
  string(APPEND title " — ${manualTitle}")
endif()

file(READ ${TEMPLATE} page)
string(REPLACE "@title@" "${title}" page "${page}")
string(REPLACE "@body@" "${body}" page "${page}")  # last: the body's own text is left as it is
file(WRITE ${OUTPUT} "${page}")
