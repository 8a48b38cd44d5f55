# key "=" version "=" MD5 of the assembly
file(MD5 "${ASSEMBLY}" digest)
file(WRITE "${OUT}" "version=1.0.0=${digest}")
