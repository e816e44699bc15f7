-- 黑板擦完了。
DialogMgr.Narrate("黑板亮得能照出人影，你甚至看见了自己脸上的粉笔灰。")
DialogMgr.UpdateMiss("补考大作战")
