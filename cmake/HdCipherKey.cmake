# hd_check_cipher_key(<key>)
# The save cipher takes the key's UTF-16 bytes as its 8-byte DES key, so the key must be
# 4 UTF-16 code units: 4 characters of the basic plane (a character beyond it counts 2).
# Any other key would make every save write fail, so the build refuses it here.
# Run as a script (cmake -DKEY=... -P HdCipherKey.cmake) it checks KEY.
function(hd_check_cipher_key key)
  string(HEX "${key}" hex)
  string(REGEX MATCHALL ".." bytes "${hex}")
  set(units 0)
  foreach(b IN LISTS bytes)
    if(b MATCHES "^[89ab]")
      # a continuation byte of a UTF-8 sequence
    elseif(b MATCHES "^f")
      math(EXPR units "${units} + 2")
    else()
      math(EXPR units "${units} + 1")
    endif()
  endforeach()
  if(NOT units EQUAL 4)
    message(FATAL_ERROR
            "HD_SAVE_CIPHER_KEY \"${key}\" is ${units} UTF-16 units long; the save cipher needs 4 characters")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED KEY)
  hd_check_cipher_key("${KEY}")
endif()
