begin
  True := 1
end.
// expect error: 読取専用オブジェクトには代入できません[True]
